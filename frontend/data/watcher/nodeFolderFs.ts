// Test and benchmark helper, never imported by the app: the watcher's file access on the local disk through
// Node, with the host's scope rules (a refused path fails "forbidden path: ..."; the history grant adds the
// "Trading Account" beside a permitted "Hist Fills").
import { lstatSync, watch as watchFolder } from 'node:fs';
import { access, readFile, readdir, stat } from 'node:fs/promises';
import { basename, dirname, join, resolve, sep } from 'node:path';
import type { DirEntry } from '../../host/fs';
import type { FolderFs } from './folderFs';

export interface NodeFolderFsOptions {
  /** Folders readable with all their subfolders; everything when absent. */
  scope?: string[];
  debounceMs?: number;
}

export interface NodeFolderFs extends FolderFs {
  /** The folders granted so far (with `scope`). */
  readonly scope: string[] | undefined;
}

export function nodeFolderFs(options: NodeFolderFsOptions = {}): NodeFolderFs {
  const scope = options.scope?.map((dir) => resolve(dir));
  const debounceMs = options.debounceMs ?? 500;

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
      // Like the host's listing: each entry's own size and time, none for an entry that could not be described
      // (vanished meanwhile). The host stats them in one native pass; synchronous stats come closest to that
      // (one promise per file costs about four times as much).
      return entries.map((entry) => {
        const described: DirEntry = {
          name: entry.name,
          isFile: entry.isFile(),
          isDirectory: entry.isDirectory(),
          isSymlink: entry.isSymbolicLink(),
        };
        try {
          const info = lstatSync(join(path, entry.name));
          return { ...described, size: info.size, mtime: Math.trunc(info.mtimeMs) };
        } catch {
          return described;
        }
      });
    },
    async stat(path) {
      const info = await stat(checked(path));
      return { size: info.size, mtime: Math.trunc(info.mtimeMs) };
    },
    readTextFile: async (path) => readFile(checked(path), 'utf8'),
    readFile: async (path) => new Uint8Array(await readFile(checked(path))),
    async watch(path, onChange) {
      let timer: ReturnType<typeof setTimeout> | undefined;
      const watcher = watchFolder(checked(path), () => {
        clearTimeout(timer);
        timer = setTimeout(onChange, debounceMs);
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
