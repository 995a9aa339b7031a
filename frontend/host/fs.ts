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

/** One file of `readFiles`: its content, or the error that reading it alone would have given. */
export type FileRead = { bytes: Uint8Array } | { error: string };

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
  /** Many files in one call, each read and checked as `readFile` does, in the order of `paths`. The host takes at
   *  most 1024 paths and 64 MiB of content a call; a file past that much content fails in its own place. */
  readFiles(paths: readonly string[], options?: FsOptions): Promise<FileRead[]>;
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

const utf8 = new TextDecoder();

/** The host's `read_files` reply: u32 count, then per file a u8 kind (0 content, 1 error text), a u32 length and
 *  that many bytes, little endian. The contents are views into the reply, not copies. */
export function decodeFileReads(reply: Uint8Array): FileRead[] {
  const view = new DataView(reply.buffer, reply.byteOffset, reply.byteLength);
  const reads: FileRead[] = [];
  let at = 4;
  for (let count = view.getUint32(0, true); count > 0; count--) {
    const kind = view.getUint8(at);
    const length = view.getUint32(at + 1, true);
    const bytes = reply.subarray(at + 5, at + 5 + length);
    if (bytes.length !== length) throw new Error('read_files reply cut short');
    reads.push(kind === 0 ? { bytes } : { error: utf8.decode(bytes) });
    at += 5 + length;
  }
  return reads;
}

const asBytes = (reply: ArrayBuffer | Uint8Array) => (reply instanceof Uint8Array ? reply : new Uint8Array(reply));

export const desktopFs: HostFs = {
  exists: (path, options) => invoke('plugin:fs|exists', withOptions({ path }, options)),
  readDir: (path, options) => invoke('plugin:fs|read_dir', withOptions({ path }, options)),
  readDirChanges: (path, since) => invoke('plugin:fs|read_dir_changes', { path, since }),
  readDirEntries: (path, names) => invoke('plugin:fs|read_dir_entries', { path, names }),
  stat: (path, options) => invoke('plugin:fs|stat', withOptions({ path }, options)),
  readTextFile: (path, options) => invoke('plugin:fs|read_text_file', withOptions({ path }, options)),
  readFile: async (path, options) =>
    asBytes(await invoke<ArrayBuffer | Uint8Array>('plugin:fs|read_file', withOptions({ path }, options))),
  readFiles: async (paths, options) =>
    decodeFileReads(asBytes(await invoke('plugin:fs|read_files', withOptions({ paths }, options)))),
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
