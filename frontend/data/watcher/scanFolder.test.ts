import { describe, expect, it } from 'vitest';
import type { DirEntry } from '../../host/fs';
import type { FolderFs } from './folderFs';
import { scanFolder, type ScanCache } from './scanFolder';

/** A folder whose listing is set by the test; stats and reads are counted. */
function folder(initial: DirEntry[]) {
  let listing = initial;
  const stats: string[] = [];
  const reads: string[] = [];
  const fs = {
    readDir: async () => listing,
    stat: async (path: string) => {
      stats.push(path);
      return { size: 7, mtime: 1_000 };
    },
    readFiles: async (paths: string[]) => paths.map(() => ({ bytes: new Uint8Array(7) })),
  } as unknown as FolderFs;
  const cache: ScanCache<string> = new Map();
  const scan = () => scanFolder(fs, '/dc/Hist Fills', '.fills', cache, async (name) => (reads.push(name), [name]));
  return { scan, stats, reads, cache, list: (entries: DirEntry[]) => (listing = entries) };
}

const file = (name: string, meta: { size?: number; mtime?: number } = {}): DirEntry => ({
  name,
  isFile: true,
  isDirectory: false,
  isSymlink: false,
  ...meta,
});

describe('scanFolder', () => {
  it('takes size and time from the listing and stats only an entry that lacks them', async () => {
    const { scan, stats, reads } = folder([
      file('a.fills', { size: 10, mtime: 5 }),
      file('b.fills'),
      file('c.fills', { size: 0, mtime: 5 }),
      file('notes.txt', { size: 3, mtime: 5 }),
    ]);
    expect(await scan()).toBe(true);
    expect(stats).toEqual(['/dc/Hist Fills/b.fills']);
    expect(reads).toEqual(['a.fills', 'b.fills']); // the empty file is not read
  });

  it.each([
    ['nothing changed', { size: 10, mtime: 5 }, false, []],
    ['the size changed', { size: 11, mtime: 5 }, true, ['a.fills']],
    ['the time changed', { size: 10, mtime: 6 }, true, ['a.fills']],
  ])('on the next scan, when %s, re-reads only a changed file', async (_, meta, changed, reread) => {
    const { scan, reads, list } = folder([
      file('a.fills', { size: 10, mtime: 5 }),
      file('b.fills', { size: 1, mtime: 1 }),
    ]);
    await scan();
    reads.length = 0;
    list([file('a.fills', meta), file('b.fills', { size: 1, mtime: 1 })]);
    expect(await scan()).toBe(changed);
    expect(reads).toEqual(reread);
  });

  it('forgets a vanished file', async () => {
    const { scan, cache, list } = folder([
      file('a.fills', { size: 1, mtime: 1 }),
      file('b.fills', { size: 1, mtime: 1 }),
    ]);
    await scan();
    list([file('b.fills', { size: 1, mtime: 1 })]);
    expect(await scan()).toBe(true);
    expect([...cache.keys()]).toEqual(['b.fills']);
  });

  it('reads many files a host call, moves the progress as each is parsed and reads a file that failed alone', async () => {
    const names = Array.from({ length: 250 }, (_, i) => `f${String(i).padStart(3, '0')}.fills`);
    const batches: number[] = [];
    const alone: string[] = [];
    const fs = {
      readFiles: async (paths: string[]) => {
        batches.push(paths.length);
        return paths.map((path) => (path.endsWith('f007.fills') ? { error: 'busy' } : { bytes: new Uint8Array(3) }));
      },
      readFile: async (path: string) => (alone.push(path), new Uint8Array(3)),
    } as unknown as FolderFs;
    const progress: number[] = [];
    const cache: ScanCache<string> = new Map();
    const listing = { entries: names.map((name) => file(name, { size: 3, mtime: 1 })), removed: [], complete: true };
    await scanFolder(fs, '/dc', '.fills', cache, async (name) => [name], {
      listing,
      onProgress: (done, total) => progress.push(done / total),
    });
    expect(batches).toEqual([100, 100, 50]);
    expect(alone).toEqual(['/dc/f007.fills']);
    expect([...cache.keys()]).toEqual(names);
    expect(progress).toEqual(names.map((_, i) => (i + 1) / 250));
  });

  it('fails as a single read of the file fails, keeping what was read before', async () => {
    const fs = {
      readFiles: async (paths: string[]) =>
        paths.map((path) => (path.endsWith('b.fills') ? { error: 'x' } : { bytes: new Uint8Array(1) })),
      readFile: async () => Promise.reject(new Error('EACCES: permission denied')),
    } as unknown as FolderFs;
    const cache: ScanCache<string> = new Map();
    const entries = ['a.fills', 'b.fills', 'c.fills'].map((name) => file(name, { size: 1, mtime: 1 }));
    const scan = scanFolder(fs, '/dc', '.fills', cache, async (name) => [name], {
      listing: { entries, removed: [], complete: true },
    });
    await expect(scan).rejects.toThrow('EACCES: permission denied');
    expect([...cache.keys()]).toEqual(['a.fills']);
  });
});
