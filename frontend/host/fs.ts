import { invoke, invokeWithBytes, pullChannel } from './bridge';

export type BaseDirectory = 'AppData' | 'AppLocalData' | 'Document';

/** Relative paths are resolved against `baseDir`; absolute paths are used as they are. */
export interface FsOptions {
  baseDir?: BaseDirectory;
}

export interface RecursiveOptions extends FsOptions {
  recursive?: boolean;
}

export interface DirEntry {
  name: string;
  isFile: boolean;
  isDirectory: boolean;
  isSymlink: boolean;
  /** Of the entry itself (a link is not followed); absent when it vanished while the folder was listed. */
  size?: number;
  /** Modification time in epoch milliseconds; absent like `size`. */
  mtime?: number;
}

export interface FileInfo {
  size: number;
  /** Modification time in epoch milliseconds. */
  mtime: number;
  isFile: boolean;
  isDirectory: boolean;
}

export interface WatchEvent {
  kind: 'create' | 'modify' | 'remove' | 'any';
  paths: string[];
}

/** What changed in a folder since the listing named by `token`; every entry, `complete`, when there was none. */
export interface DirChanges {
  /** Passed back with the next call; stays the same while nothing changed. */
  token: string;
  complete: boolean;
  /** New or changed entries, or with `complete` all of them. */
  entries: DirEntry[];
  /** Names gone since that listing. */
  removed: string[];
}

/** The host's file service; a path outside the permitted scope fails with a text that begins "forbidden path: ". */
export interface HostFs {
  exists(path: string, options?: FsOptions): Promise<boolean>;
  readDir(path: string, options?: FsOptions): Promise<DirEntry[]>;
  /** The changes since the listing that gave `since` (null: none yet). */
  readDirChanges(path: string, since: string | null): Promise<DirChanges>;
  /** The named entries of a folder, as `readDir` describes them; a name that is not there is under `removed`. */
  readDirEntries(path: string, names: readonly string[]): Promise<{ entries: DirEntry[]; removed: string[] }>;
  stat(path: string, options?: FsOptions): Promise<FileInfo>;
  readTextFile(path: string, options?: FsOptions): Promise<string>;
  readFile(path: string, options?: FsOptions): Promise<Uint8Array>;
  writeFile(path: string, data: Uint8Array, options?: FsOptions): Promise<void>;
  writeTextFile(path: string, contents: string, options?: FsOptions): Promise<void>;
  mkdir(path: string, options?: RecursiveOptions): Promise<void>;
  copyFile(fromPath: string, toPath: string, options?: FsOptions): Promise<void>;
  remove(path: string, options?: RecursiveOptions): Promise<void>;
  /** Replaces `newPath` when it exists. */
  rename(oldPath: string, newPath: string, options?: FsOptions): Promise<void>;
  /** Watches one folder (not its subfolders); each quiet period of 500 ms after changes gives one event.
   *  Resolves with the function that stops the watch. */
  watch(path: string, onEvent: (event: WatchEvent) => void): Promise<() => Promise<void>>;
}

const withOptions = (args: Record<string, unknown>, options?: FsOptions) =>
  options === undefined ? args : { ...args, options };

const WATCH_DELAY_MS = 500;

async function watch(path: string, onEvent: (event: WatchEvent) => void): Promise<() => Promise<void>> {
  const { rid, channel } = await invoke<{ rid: number; channel: number }>('plugin:fs|watch', {
    path,
    delayMs: WATCH_DELAY_MS,
  });
  const stopPulling = pullChannel(channel, onEvent);
  return async () => {
    stopPulling();
    await invoke<null>('plugin:fs|unwatch', { rid });
  };
}

const done = () => undefined;

export const desktopFs: HostFs = {
  exists: (path, options) => invoke('plugin:fs|exists', withOptions({ path }, options)),
  readDir: (path, options) => invoke('plugin:fs|read_dir', withOptions({ path }, options)),
  readDirChanges: (path, since) => invoke('plugin:fs|read_dir_changes', { path, since }),
  readDirEntries: (path, names) => invoke('plugin:fs|read_dir_entries', { path, names }),
  stat: (path, options) => invoke('plugin:fs|stat', withOptions({ path }, options)),
  readTextFile: (path, options) => invoke('plugin:fs|read_text_file', withOptions({ path }, options)),
  async readFile(path, options) {
    const bytes = await invoke<ArrayBuffer | Uint8Array>('plugin:fs|read_file', withOptions({ path }, options));
    return bytes instanceof Uint8Array ? bytes : new Uint8Array(bytes);
  },
  writeFile: (path, data, options) =>
    invokeWithBytes<null>('plugin:fs|write_file', data, withOptions({ path }, options)).then(done),
  writeTextFile: (path, contents, options) =>
    invoke<null>('plugin:fs|write_text_file', withOptions({ path, contents }, options)).then(done),
  mkdir: (path, options) => invoke<null>('plugin:fs|mkdir', withOptions({ path }, options)).then(done),
  copyFile: (fromPath, toPath, options) =>
    invoke<null>('plugin:fs|copy_file', withOptions({ fromPath, toPath }, options)).then(done),
  remove: (path, options) => invoke<null>('plugin:fs|remove', withOptions({ path }, options)).then(done),
  rename: (oldPath, newPath, options) =>
    invoke<null>('plugin:fs|rename', withOptions({ oldPath, newPath }, options)).then(done),
  watch,
};
