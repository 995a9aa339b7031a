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

const withOptions = (args: Record<string, unknown>, options?: FsOptions) =>
  options === undefined ? args : { ...args, options };

export const exists = (path: string, options?: FsOptions) =>
  invoke<boolean>('plugin:fs|exists', withOptions({ path }, options));

export const readDir = (path: string, options?: FsOptions) =>
  invoke<DirEntry[]>('plugin:fs|read_dir', withOptions({ path }, options));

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

export const readDirChanges = (path: string, since: string | null) =>
  invoke<DirChanges>('plugin:fs|read_dir_changes', { path, since });

/** The named entries of a folder, as `readDir` describes them; a name that is not there is under `removed`. */
export const readDirEntries = (path: string, names: readonly string[]) =>
  invoke<{ entries: DirEntry[]; removed: string[] }>('plugin:fs|read_dir_entries', { path, names });

export const stat = (path: string, options?: FsOptions) =>
  invoke<FileInfo>('plugin:fs|stat', withOptions({ path }, options));

export const readTextFile = (path: string, options?: FsOptions) =>
  invoke<string>('plugin:fs|read_text_file', withOptions({ path }, options));

export async function readFile(path: string, options?: FsOptions): Promise<Uint8Array> {
  const bytes = await invoke<ArrayBuffer | Uint8Array>('plugin:fs|read_file', withOptions({ path }, options));
  return bytes instanceof Uint8Array ? bytes : new Uint8Array(bytes);
}

export const writeFile = (path: string, data: Uint8Array, options?: FsOptions) =>
  invokeWithBytes<null>('plugin:fs|write_file', data, withOptions({ path }, options)).then(() => undefined);

export const writeTextFile = (path: string, contents: string, options?: FsOptions) =>
  invoke<null>('plugin:fs|write_text_file', withOptions({ path, contents }, options)).then(() => undefined);

export const mkdir = (path: string, options?: RecursiveOptions) =>
  invoke<null>('plugin:fs|mkdir', withOptions({ path }, options)).then(() => undefined);

export const copyFile = (fromPath: string, toPath: string, options?: FsOptions) =>
  invoke<null>('plugin:fs|copy_file', withOptions({ fromPath, toPath }, options)).then(() => undefined);

export const remove = (path: string, options?: RecursiveOptions) =>
  invoke<null>('plugin:fs|remove', withOptions({ path }, options)).then(() => undefined);

export const rename = (oldPath: string, newPath: string, options?: FsOptions) =>
  invoke<null>('plugin:fs|rename', withOptions({ oldPath, newPath }, options)).then(() => undefined);

const WATCH_DELAY_MS = 500;

/** Watches one folder (not its subfolders); each quiet period of 500 ms after changes gives one event.
 *  Resolves with the function that stops the watch. */
export async function watch(path: string, onEvent: (event: WatchEvent) => void): Promise<() => Promise<void>> {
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
