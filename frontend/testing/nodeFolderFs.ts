// Test and benchmark helper, never imported by the app: the watcher's file access on the local disk through
// Node, with the host's scope rules (a refused path fails "forbidden path: ..."; the history grant adds the
// "Trading Account" beside a permitted "Hist Fills").
import { lstatSync, watch as watchFolder } from 'node:fs';
import { access, readFile, readdir, stat } from 'node:fs/promises';
import { basename, dirname, join, resolve, sep } from 'node:path';
import type { DirEntry } from '../host/fs';
import type { FolderFs } from '../data/watcher/folderFs';

export interface NodeFolderFsOptions {
  /** Folders readable with all their subfolders; everything when absent. */
  scope?: string[];
  debounceMs?: number;
}

export interface NodeFolderFs extends FolderFs {
  /** The folders granted so far (with `scope`). */
  readonly scope: string[] | undefined;
}

/**
 * An entry as the host describes it: the link itself, not its target; when it vanished meanwhile, the type the
 * listing gave without size and time (null without a listing). The host stats in one native pass; synchronous
 * stats come closest to that (one promise per file costs about four times as much).
 */
function describe(dir: string, name: string, listed: Omit<DirEntry, 'name'> | null): DirEntry | null {
  try {
    const info = lstatSync(join(dir, name));
    const types = { isFile: info.isFile(), isDirectory: info.isDirectory(), isSymlink: info.isSymbolicLink() };
    return { name, ...types, size: info.size, mtime: Math.trunc(info.mtimeMs) };
  } catch {
    return listed && { name, ...listed };
  }
}

const sameEntry = (a: DirEntry, b: DirEntry) =>
  a.isFile === b.isFile &&
  a.isDirectory === b.isDirectory &&
  a.isSymlink === b.isSymlink &&
  a.size === b.size &&
  a.mtime === b.mtime;

export function nodeFolderFs(options: NodeFolderFsOptions = {}): NodeFolderFs {
  const scope = options.scope?.map((dir) => resolve(dir));
  const debounceMs = options.debounceMs ?? 500;
  // The host's memory of recent listings, by token.
  const snapshots = new Map<string, { dir: string; entries: Map<string, DirEntry> }>();
  let issued = 0;

  const permitted = (path: string) => {
    const full = resolve(path);
    return !scope || scope.some((dir) => full === dir || full.startsWith(dir + sep));
  };
  const checked = (path: string) => {
    if (!permitted(path)) throw new Error(`forbidden path: ${path}`);
    return path;
  };

  return {
    scope,
    async exists(path) {
      try {
        await access(checked(path));
        return true;
      } catch (error) {
        if ((error as NodeJS.ErrnoException).code === 'ENOENT') return false;
        throw error;
      }
    },
    async readDir(path) {
      const entries = await readdir(checked(path), { withFileTypes: true });
      // Like the host's listing: each entry's own size and time, none for an entry that vanished meanwhile.
      return entries.map((entry) =>
        describe(path, entry.name, {
          isFile: entry.isFile(),
          isDirectory: entry.isDirectory(),
          isSymlink: entry.isSymbolicLink(),
        })!,
      );
    },
    // Listed through `this.readDir`, so that a test that holds or alters the listing holds or alters this too.
    async readDirChanges(this: FolderFs, path, since) {
      const listing = await this.readDir(path);
      const current = new Map(listing.map((entry) => [entry.name, entry]));
      const seen = since === null ? undefined : snapshots.get(since);
      const remember = () => {
        const token = String(++issued);
        snapshots.set(token, { dir: resolve(path), entries: current });
        return token;
      };
      if (!seen || seen.dir !== resolve(path))
        return { token: remember(), complete: true, entries: listing, removed: [] };
      const entries = listing.filter((entry) => {
        const before = seen.entries.get(entry.name);
        return !before || !sameEntry(before, entry);
      });
      const removed = [...seen.entries.keys()].filter((name) => !current.has(name));
      const token = entries.length === 0 && removed.length === 0 ? since! : remember();
      return { token, complete: false, entries, removed };
    },
    async readDirEntries(path, names) {
      await readdir(checked(path)); // the folder itself must be readable, as the host's open of it
      const entries: DirEntry[] = [];
      const removed: string[] = [];
      for (const name of names) {
        const entry = describe(path, name, null);
        if (entry) entries.push(entry);
        else removed.push(name);
      }
      return { entries, removed };
    },
    async stat(path) {
      const info = await stat(checked(path));
      return { size: info.size, mtime: Math.trunc(info.mtimeMs) };
    },
    readTextFile: async (path) => readFile(checked(path), 'utf8'),
    readFile: async (path) => new Uint8Array(await readFile(checked(path))),
    // Read through `this.readFile`, so that a test that counts, holds or fails single reads does the same to these.
    readFiles(this: FolderFs, paths) {
      return Promise.all(
        paths.map((path) =>
          this.readFile(path).then(
            (bytes) => ({ bytes }),
            (error: unknown) => ({ error: error instanceof Error ? error.message : String(error) }),
          ),
        ),
      );
    },
    async watch(path, onChange) {
      let timer: ReturnType<typeof setTimeout> | undefined;
      let touched = new Set<string>();
      const watcher = watchFolder(checked(path), (_, name) => {
        touched.add(name ? join(path, name.toString()) : path);
        clearTimeout(timer);
        timer = setTimeout(() => {
          const paths = [...touched];
          touched = new Set();
          onChange(paths);
        }, debounceMs);
      });
      watcher.on('error', () => undefined);
      return async () => {
        clearTimeout(timer);
        watcher.close();
      };
    },
    async allowDeepchartsHistory(fillsDir) {
      if (!scope || !permitted(fillsDir) || basename(fillsDir).toLowerCase() !== 'hist fills') return false;
      const history = join(dirname(resolve(fillsDir)), 'Trading Account');
      try {
        await access(history);
      } catch {
        return false;
      }
      scope.push(history);
      return true;
    },
  };
}
