import type { DirChanges, DirEntry, FileRead } from '../../host/fs';

export interface FileMeta {
  size: number;
  /** Epoch milliseconds; absent when the file system gives none. */
  mtime: number | null;
}

/** What a scan looks at: with `complete` every entry of the folder, else only the entries and names given. */
export interface Listing {
  entries: DirEntry[];
  removed: string[];
  complete: boolean;
}

/**
 * The file access of the watcher. The app passes the host's scoped file service (`hostFolderFs`); tests pass a
 * local one. A path outside the permitted scope fails with a text that begins "forbidden path: ".
 */
export interface FolderFs {
  exists(path: string): Promise<boolean>;
  readDir(path: string): Promise<DirEntry[]>;
  /** What changed in the folder since the listing of `since`; the whole listing when `since` is null or unknown. */
  readDirChanges(path: string, since: string | null): Promise<DirChanges>;
  /** Only the named entries of the folder; a name that is not there is listed under `removed`. */
  readDirEntries(path: string, names: readonly string[]): Promise<Omit<Listing, 'complete'>>;
  stat(path: string): Promise<FileMeta>;
  readTextFile(path: string): Promise<string>;
  readFile(path: string): Promise<Uint8Array>;
  /** Many files in one call, each as `readFile` reads it or with the error that read would give, in the order
   *  asked. At most 1024 paths and 64 MiB in all; past that much content a file fails in its own place. */
  readFiles(paths: readonly string[]): Promise<FileRead[]>;
  /** Watches one folder, not its subfolders; `onChange` runs after each burst of changes has been quiet 500 ms,
   *  with the paths the burst touched (the folder's own path when it cannot tell which).
   *  Resolves with the function that ends the watch. */
  watch(path: string, onChange: (paths: string[]) => void): Promise<() => Promise<void>>;
  /** Asks the host to add the history folder beside the execution folder `fillsDir` to the permitted scope. */
  allowDeepchartsHistory(fillsDir: string): Promise<unknown>;
}
