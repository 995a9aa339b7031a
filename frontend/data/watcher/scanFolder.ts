import type { DirEntry } from '../../host/fs';
import type { FileMeta, FolderFs, Listing } from './folderFs';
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

export interface ScanOptions {
  /** What to look at; the whole folder (`readDir`) when absent. */
  listing?: Listing;
  /** Receives the name of every entry replaced or forgotten. */
  changed?: Set<string>;
  /** Told after each entry of the listing is looked at, with how many of how many are done. */
  onProgress?: (done: number, total: number) => void;
}

/** How many files are read at once: the host's replies and the parses overlap, the page keeps its turns. */
const READS_IN_FLIGHT = 8;

/** The listing's size and time when it has them; a stat of the file only for an entry that lacks them. */
const metaOf = (fs: FolderFs, entry: DirEntry, path: string): Promise<FileMeta> | FileMeta =>
  entry.size !== undefined && entry.mtime !== undefined ? { size: entry.size, mtime: entry.mtime } : fs.stat(path);

interface Replacement<T> {
  name: string;
  entry: ScanEntry<T>;
}

/**
 * Runs `work` over `items`, at most `limit` at a time, and gives the results in the order of `items`. After the
 * first failure nothing new starts; the results that arrived are kept and the failure is given beside them.
 */
async function inFlight<I, R>(items: readonly I[], limit: number, work: (item: I) => Promise<R>) {
  const results: (R | undefined)[] = new Array(items.length);
  let next = 0;
  let failure = null as { error: unknown } | null;
  const worker = async () => {
    while (failure === null && next < items.length) {
      const at = next++;
      try {
        results[at] = await work(items[at]!);
      } catch (error) {
        failure ??= { error };
      }
    }
  };
  await Promise.all(Array.from({ length: Math.min(limit, items.length) }, worker));
  return { results, failure };
}

/**
 * Brings `cache` up to date with the files of `dir` that end with `extension`: re-reads only the files whose
 * modification time or size changed, forgets the vanished ones. Tells whether anything changed. A listing that is
 * not complete names only what to look at: the other entries stay as they are.
 * A failed listing, metadata read or file read rejects; entries replaced before it stay replaced.
 */
export async function scanFolder<T>(
  fs: FolderFs,
  dir: string,
  extension: string,
  cache: ScanCache<T>,
  parse: ParseFile<T>,
  options: ScanOptions = {},
): Promise<boolean> {
  const listing = options.listing ?? { entries: await fs.readDir(dir), removed: [], complete: true };
  const isKept = (entry: DirEntry) => entry.isFile && entry.name.toLowerCase().endsWith(extension);
  const changedNames = options.changed ?? new Set<string>();
  let changed = false;
  let looked = 0;
  const total = listing.entries.length;

  const { results, failure } = await inFlight(listing.entries, READS_IN_FLIGHT, async (entry) => {
    const replacement = await lookAt(entry);
    options.onProgress?.(++looked, total);
    return replacement;
  });
  async function lookAt(entry: DirEntry): Promise<Replacement<T> | null> {
    if (!isKept(entry)) return null;
    const path = joinPath(dir, entry.name);
    const meta = await metaOf(fs, entry, path);
    const mtime = meta.mtime ?? 0;
    const known = cache.get(entry.name);
    if (known && known.mtime === mtime && known.size === meta.size) return null;
    const items = meta.size === 0 ? [] : await parse(entry.name, path);
    return { name: entry.name, entry: { mtime, size: meta.size, items } };
  }
  // Applied in listing order, so that new files are remembered in the order a one-by-one scan would give.
  for (const replacement of results) {
    if (!replacement) continue;
    cache.set(replacement.name, replacement.entry);
    changedNames.add(replacement.name);
    changed = true;
  }
  if (failure) throw failure.error;

  let gone: string[];
  if (listing.complete) {
    const kept = new Set(listing.entries.filter(isKept).map((entry) => entry.name));
    gone = [...cache.keys()].filter((name) => !kept.has(name));
  } else {
    // A named entry that is no longer such a file (now a folder, say) is gone as well.
    gone = [...listing.removed, ...listing.entries.filter((entry) => !isKept(entry)).map((entry) => entry.name)];
  }
  for (const name of gone) {
    if (!cache.delete(name)) continue;
    changedNames.add(name);
    changed = true;
  }
  return changed;
}
