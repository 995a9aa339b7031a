import type { DirEntry } from '../../host/fs';
import type { FileMeta, FolderFs } from './folderFs';
import { joinPath } from './paths';

/** What the watcher remembers of one file. */
export interface ScanEntry<T> {
  /** Epoch milliseconds, 0 when the file system gives none. */
  mtime: number;
  size: number;
  items: T[];
}

/** File name to entry, in the order the files were first seen. */
export type ScanCache<T> = Map<string, ScanEntry<T>>;

export type ParseFile<T> = (name: string, path: string) => Promise<T[]>;

/** The listing's size and time when it has them; a stat of the file only for an entry that lacks them. */
const metaOf = (fs: FolderFs, entry: DirEntry, path: string): Promise<FileMeta> | FileMeta =>
  entry.size !== undefined && entry.mtime !== undefined ? { size: entry.size, mtime: entry.mtime } : fs.stat(path);

/**
 * Brings `cache` up to date with the files of `dir` that end with `extension`: re-reads only the files whose
 * modification time or size changed, forgets the vanished ones. Tells whether anything changed.
 * A failed listing, metadata read or file read rejects; entries replaced before it stay replaced.
 */
export async function scanFolder<T>(
  fs: FolderFs,
  dir: string,
  extension: string,
  cache: ScanCache<T>,
  parse: ParseFile<T>,
): Promise<boolean> {
  const entries = (await fs.readDir(dir)).filter(
    (entry) => entry.isFile && entry.name.toLowerCase().endsWith(extension),
  );
  let changed = false;
  // One file after the other: the host's file service is shared with the rest of the page.
  for (const entry of entries) {
    const path = joinPath(dir, entry.name);
    const meta = await metaOf(fs, entry, path);
    const mtime = meta.mtime ?? 0;
    const known = cache.get(entry.name);
    if (known && known.mtime === mtime && known.size === meta.size) continue;
    const items = meta.size === 0 ? [] : await parse(entry.name, path);
    cache.set(entry.name, { mtime, size: meta.size, items });
    changed = true;
  }
  const kept = new Set(entries.map((entry) => entry.name));
  for (const name of cache.keys()) {
    if (kept.has(name)) continue;
    cache.delete(name);
    changed = true;
  }
  return changed;
}
