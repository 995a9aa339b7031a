// An in-memory file tree answering the host's file-system commands, for the fake host of browser tests.
import { posix } from 'node:path';
import type { DirEntry, FileInfo, WatchEvent } from '../host/fs';

export const FAKE_FOLDERS = {
  AppData: '/home/user/.local/share/com.morvenlab.tavlo',
  AppLocalData: '/home/user/.local/state/com.morvenlab.tavlo',
  Document: '/home/user/Documents',
} as const;

interface PathArgs {
  path?: string;
  options?: { baseDir?: keyof typeof FAKE_FOLDERS; recursive?: boolean };
}

const missing = (path: string) => new Error(`No such file or directory (os error 2): ${path}`);

export class FakeFiles {
  private files = new Map<string, { bytes: Uint8Array; mtime: number }>();
  private folders = new Set<string>(['/']);
  private watchers = new Map<number, { folder: string; notify: (event: WatchEvent) => void }>();
  private nextWatch = 1;

  /** The absolute, normalised path of a command's path argument. */
  resolve(path: string, options?: PathArgs['options']): string {
    const base = options?.baseDir ? FAKE_FOLDERS[options.baseDir] : '/';
    return posix.resolve(base, path);
  }

  write(path: string, contents: string | Uint8Array): void {
    const absolute = posix.resolve('/', path);
    const existed = this.files.has(absolute);
    this.addFolder(posix.dirname(absolute), true);
    const bytes = typeof contents === 'string' ? new TextEncoder().encode(contents) : contents;
    this.files.set(absolute, { bytes, mtime: Date.now() });
    this.changed(existed ? 'modify' : 'create', absolute);
  }

  read(path: string): Uint8Array {
    const file = this.files.get(posix.resolve('/', path));
    if (!file) throw missing(path);
    return file.bytes;
  }

  exists(path: string): boolean {
    return this.files.has(path) || this.folders.has(path);
  }

  readDir(path: string): DirEntry[] {
    if (!this.folders.has(path)) throw missing(path);
    const entries: DirEntry[] = [];
    for (const folder of this.folders) {
      if (folder !== path && posix.dirname(folder) === path) {
        entries.push({
          name: posix.basename(folder),
          isFile: false,
          isDirectory: true,
          isSymlink: false,
          size: 0,
          mtime: 0,
        });
      }
    }
    for (const [file, { bytes, mtime }] of this.files) {
      if (posix.dirname(file) === path) {
        entries.push({
          name: posix.basename(file),
          isFile: true,
          isDirectory: false,
          isSymlink: false,
          size: bytes.length,
          mtime,
        });
      }
    }
    return entries;
  }

  stat(path: string): FileInfo {
    const file = this.files.get(path);
    if (file) return { size: file.bytes.length, mtime: file.mtime, isFile: true, isDirectory: false };
    if (this.folders.has(path)) return { size: 0, mtime: 0, isFile: false, isDirectory: true };
    throw missing(path);
  }

  addFolder(path: string, recursive: boolean): void {
    if (!recursive && !this.folders.has(posix.dirname(path))) throw missing(posix.dirname(path));
    for (let folder = path; !this.folders.has(folder); folder = posix.dirname(folder)) this.folders.add(folder);
  }

  remove(path: string, recursive: boolean): void {
    if (this.files.delete(path)) {
      this.changed('remove', path);
      return;
    }
    if (!this.folders.has(path)) throw missing(path);
    const inside = (p: string) => p.startsWith(path + '/');
    const children = [...this.files.keys(), ...this.folders].filter(inside);
    if (children.length > 0 && !recursive) throw new Error(`Directory not empty (os error 39): ${path}`);
    for (const child of children) this.files.delete(child) || this.folders.delete(child);
    this.folders.delete(path);
  }

  rename(from: string, to: string): void {
    const file = this.files.get(from);
    if (!file) throw missing(from);
    this.files.delete(from);
    this.changed('remove', from);
    this.write(to, file.bytes);
  }

  watch(folder: string, notify: (event: WatchEvent) => void): number {
    const rid = this.nextWatch++;
    this.watchers.set(rid, { folder, notify });
    return rid;
  }

  unwatch(rid: number): void {
    this.watchers.delete(rid);
  }

  private changed(kind: WatchEvent['kind'], path: string): void {
    for (const { folder, notify } of this.watchers.values()) {
      if (posix.dirname(path) === folder) notify({ kind, paths: [path] });
    }
  }
}
