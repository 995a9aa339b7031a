// The host's file service on real files through Node, with the host's error texts. The scope checks are the host's
// alone: every absolute path is reachable here.
import { watch as watchFolder } from 'node:fs';
import {
  copyFile,
  lstat,
  mkdir,
  readFile,
  readdir,
  rename,
  rm,
  rmdir,
  stat,
  unlink,
  writeFile,
} from 'node:fs/promises';
import { constants } from 'node:os';
import { join, posix } from 'node:path';
import type { BaseDirectory, DirEntry, FsOptions, HostFs, WatchEvent } from '../host/fs';

// The system's own words for the failures these operations meet, as the host quotes them.
const systemTexts: Record<string, string> = {
  ENOENT: 'No such file or directory',
  EEXIST: 'File exists',
  ENOTEMPTY: 'Directory not empty',
  EISDIR: 'Is a directory',
  ENOTDIR: 'Not a directory',
  EACCES: 'Permission denied',
  ENOSPC: 'No space left on device',
};

/** "<system text> (os error N)", as the host words a failed file operation. */
function hostError(error: unknown): string {
  const code = (error as NodeJS.ErrnoException).code ?? '';
  const number = constants.errno[code as keyof typeof constants.errno];
  if (number === undefined) return error instanceof Error ? error.message : String(error);
  return `${systemTexts[code] ?? code} (os error ${number})`;
}

const hostWorded =
  <A extends unknown[], R>(operation: (...args: A) => Promise<R>) =>
  (...args: A): Promise<R> =>
    operation(...args).catch((error: unknown) => Promise.reject(hostError(error)));

const mtimeOf = (info: { mtimeMs: number }) => Math.trunc(info.mtimeMs);

/** The file service over `folders` (the known folders that relative paths start from); a change in a watched folder
 *  is reported once it has been quiet `quietMs`. */
export function nodeFs(folders: Record<BaseDirectory, string>, quietMs = 500): HostFs {
  const resolved = (path: string, options?: FsOptions) => {
    if (path.startsWith('/')) return path;
    if (!options?.baseDir) throw `forbidden path: ${path}`;
    const base = Object.hasOwn(folders, options.baseDir) ? folders[options.baseDir] : undefined;
    if (base === undefined) throw `unknown base directory: ${options.baseDir}`;
    return posix.join(base, path);
  };
  // Argument faults reject like the host's replies, never throw.
  const at = (path: string, options?: FsOptions) => Promise.resolve().then(() => resolved(path, options));

  const fs: HostFs = {
    exists: hostWorded(async (path, options) =>
      stat(await at(path, options)).then(
        () => true,
        (error: NodeJS.ErrnoException) => {
          if (error.code === 'ENOENT' || error.code === 'ENOTDIR') return false;
          throw error;
        },
      ),
    ),
    readDir: hostWorded(async (path, options) => {
      const folder = await at(path, options);
      const entries = await readdir(folder, { withFileTypes: true });
      return Promise.all(
        entries.map(async (entry): Promise<DirEntry> => {
          const described = {
            name: entry.name,
            isFile: entry.isFile(),
            isDirectory: entry.isDirectory(),
            isSymlink: entry.isSymbolicLink(),
          };
          // An entry removed since the listing keeps the type the listing gave, without size and time.
          const info = await lstat(join(folder, entry.name)).catch(() => null);
          return info ? { ...described, size: info.size, mtime: mtimeOf(info) } : described;
        }),
      );
    }),
    // Without the host's remembered listings, every answer is the whole listing.
    readDirChanges: async (path) => ({ token: '', complete: true, entries: await fs.readDir(path), removed: [] }),
    readDirEntries: async (path, names) => {
      const entries = (await fs.readDir(path)).filter((entry) => names.includes(entry.name));
      return { entries, removed: names.filter((name) => !entries.some((entry) => entry.name === name)) };
    },
    stat: hostWorded(async (path, options) => {
      const info = await stat(await at(path, options));
      return { size: info.size, mtime: mtimeOf(info), isFile: info.isFile(), isDirectory: info.isDirectory() };
    }),
    readTextFile: hostWorded(async (path, options) => readFile(await at(path, options), 'utf8')),
    readFile: hostWorded(async (path, options) => new Uint8Array(await readFile(await at(path, options)))),
    readFiles: async (paths, options) =>
      Promise.all(
        paths.map((path) =>
          fs.readFile(path, options).then(
            (bytes) => ({ bytes }),
            (error: unknown) => ({ error: String(error) }),
          ),
        ),
      ),
    writeFile: hostWorded(async (path, data, options) => writeFile(await at(path, options), data)),
    writeTextFile: hostWorded(async (path, contents, options) => writeFile(await at(path, options), contents)),
    mkdir: hostWorded(async (path, options) => {
      await mkdir(await at(path, options), { recursive: options?.recursive ?? false });
    }),
    copyFile: hostWorded(async (from, to, options) => copyFile(await at(from, options), await at(to, options))),
    remove: hostWorded(async (path, options) => {
      const target = await at(path, options);
      const info = await lstat(target);
      if (!info.isDirectory()) await unlink(target);
      else if (options?.recursive) await rm(target, { recursive: true });
      else await rmdir(target);
    }),
    rename: hostWorded(async (from, to, options) => rename(await at(from, options), await at(to, options))),
    watch: hostWorded(async (path, onEvent: (event: WatchEvent) => void) => {
      const folder = await at(path);
      let changed = new Set<string>();
      let timer: ReturnType<typeof setTimeout> | undefined;
      const watcher = watchFolder(folder, (_kind, name) => {
        if (name) changed.add(join(folder, name.toString()));
        clearTimeout(timer);
        timer = setTimeout(() => {
          const paths = [...changed];
          changed = new Set();
          onEvent({ kind: 'any', paths });
        }, quietMs);
      });
      watcher.on('error', () => undefined);
      return async () => {
        clearTimeout(timer);
        watcher.close();
      };
    }),
  };
  return fs;
}
