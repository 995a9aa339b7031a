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

/** Parses one file's content. */
export type ParseFile<T> = (name: string, bytes: Uint8Array) => Promise<T[]>;

export interface ScanOptions {
  /** What to look at; the whole folder (`readDir`) when absent. */
  listing?: Listing;
  /** Receives the name of every entry replaced or forgotten. */
  changed?: Set<string>;
  /** Told after each entry of the listing is looked at, with how many of how many are done. */
  onProgress?: (done: number, total: number) => void;
}

/** How many stats run at once, for the entries whose listing gave no size or time. */
const STATS_IN_FLIGHT = 8;
/**
 * The files of one host call: one reply carries many files (a call costs the page far more than a small file's
 * bytes), yet each reply is small enough that the progress moves and the parses of one overlap the host's reading
 * of the next. Four calls in flight keep the host reading while the page parses (with two, a first load of
 * 2,000 small files read for a fifth longer).
 */
const BATCH_FILES = 100;
const BATCH_BYTES = 4 << 20;
const BATCHES_IN_FLIGHT = 4;

/** The listing's size and time when it has them; a stat of the file only for an entry that lacks them. */
const metaOf = (fs: FolderFs, entry: DirEntry, path: string): Promise<FileMeta> | FileMeta =>
  entry.size !== undefined && entry.mtime !== undefined ? { size: entry.size, mtime: entry.mtime } : fs.stat(path);

interface Replacement<T> {
  name: string;
  entry: ScanEntry<T>;
}

/** A file to read: where its replacement goes among the listing's results. */
interface ToRead {
  at: number;
  name: string;
  path: string;
  mtime: number;
  size: number;
}

/** Consecutive runs of `files` of at most BATCH_FILES files and BATCH_BYTES by their listed sizes. */
function batchesOf(files: readonly ToRead[]): ToRead[][] {
  const batches: ToRead[][] = [];
  let batch: ToRead[] = [];
  let bytes = 0;
  for (const file of files) {
    if (batch.length > 0 && (batch.length === BATCH_FILES || bytes + file.size > BATCH_BYTES)) {
      batches.push(batch);
      batch = [];
      bytes = 0;
    }
    batch.push(file);
    bytes += file.size;
  }
  if (batch.length > 0) batches.push(batch);
  return batches;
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
  const lookedAt = () => options.onProgress?.(++looked, total);

  // First what each entry needs: nothing, an empty record, or a read; then the reads, many files a call.
  const results: (Replacement<T> | undefined)[] = new Array(listing.entries.length);
  const toRead: ToRead[] = [];
  const metas = await inFlight(listing.entries, STATS_IN_FLIGHT, async (entry) => {
    if (!isKept(entry)) return null;
    const path = joinPath(dir, entry.name);
    const meta = await metaOf(fs, entry, path);
    return { path, size: meta.size, mtime: meta.mtime ?? 0 };
  });
  listing.entries.forEach((entry, at) => {
    const meta = metas.results[at];
    const known = meta && cache.get(entry.name);
    if (meta && !(known && known.mtime === meta.mtime && known.size === meta.size)) {
      if (meta.size > 0) return void toRead.push({ at, name: entry.name, ...meta });
      results[at] = { name: entry.name, entry: { mtime: meta.mtime, size: 0, items: [] } };
    }
    lookedAt();
  });

  const reads =
    metas.failure ??
    (
      await inFlight(batchesOf(toRead), BATCHES_IN_FLIGHT, async (batch) => {
        const replies = await fs.readFiles(batch.map((file) => file.path));
        for (const [index, file] of batch.entries()) {
          const reply = replies[index];
          // A file that failed in the batch is read alone, so that its failure is the one a single read gives.
          const bytes = reply && 'bytes' in reply ? reply.bytes : await fs.readFile(file.path);
          const items = await parse(file.name, bytes);
          results[file.at] = { name: file.name, entry: { mtime: file.mtime, size: file.size, items } };
          lookedAt();
        }
      })
    ).failure;
  // Applied in listing order, so that new files are remembered in the order a one-by-one scan would give.
  for (const replacement of results) {
    if (!replacement) continue;
    cache.set(replacement.name, replacement.entry);
    changedNames.add(replacement.name);
    changed = true;
  }
  if (reads) throw reads.error;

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
