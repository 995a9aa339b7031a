import type { DirEntry } from '../../host/fs';

export interface FileMeta {
  size: number;
  /** Epoch milliseconds; absent when the file system gives none. */
  mtime: number | null;
}

/**
 * The file access of the watcher. The app passes the host's scoped file service (`hostFolderFs`); tests pass a
 * local one. A path outside the permitted scope fails with a text that begins "forbidden path: ".
 */
export interface FolderFs {
  exists(path: string): Promise<boolean>;
  readDir(path: string): Promise<DirEntry[]>;
  stat(path: string): Promise<FileMeta>;
  readTextFile(path: string): Promise<string>;
  readFile(path: string): Promise<Uint8Array>;
  /** Watches one folder, not its subfolders; `onChange` runs after each burst of changes has been quiet 500 ms.
   *  Resolves with the function that ends the watch. */
  watch(path: string, onChange: () => void): Promise<() => Promise<void>>;
  /** Asks the host to add the history folder beside the execution folder `fillsDir` to the permitted scope. */
  allowDeepchartsHistory(fillsDir: string): Promise<unknown>;
}
