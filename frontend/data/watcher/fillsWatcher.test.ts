import { appendFileSync, mkdirSync, rmSync, utimesSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterEach, beforeEach, describe, expect, it, vi, type MockInstance } from 'vitest';
import { FillsWatcher } from './fillsWatcher';
import type { FolderScan } from './folderScan';
import type { FolderFs } from './folderFs';
import { locateFillsDir } from './locateFillsDir';
import { nodeFolderFs } from '../../testing/nodeFolderFs';
import { makeDeepchartsFolder, roundTrips, writeFills, writeHistory } from '../../testing/fixtures/deepchartsFolder';

const DAY1 = Date.UTC(2025, 2, 14, 14, 30);
const DAY2 = Date.UTC(2025, 2, 17, 14, 30);
const A = 'Rithmic_ACC01_2025-03-14.fills';
const B = 'Rithmic_ACC01_2025-03-17.fills';

const watchers: FillsWatcher[] = [];
let warn: MockInstance<typeof console.warn>;
beforeEach(() => {
  warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
});
afterEach(() => {
  for (const watcher of watchers.splice(0)) watcher.stop();
  vi.restoreAllMocks();
});

/** A watcher with the poll out of the way, its reports and errors collected, and the file reads counted. */
function watcherOn(folder: string, fs: FolderFs = nodeFolderFs(), pollMs = 3_600_000) {
  const reports: FolderScan[] = [];
  const errors: string[] = [];
  const reads: string[] = [];
  const counting: FolderFs = {
    ...fs,
    readTextFile: (path) => (reads.push(path.slice(path.lastIndexOf('/') + 1)), fs.readTextFile(path)),
    readFile: (path) => (reads.push(path.slice(path.lastIndexOf('/') + 1)), fs.readFile(path)),
  };
  const watcher = new FillsWatcher(
    folder,
    (scan) => reports.push(scan),
    (error) => errors.push(error instanceof Error ? error.message : String(error)),
    counting,
    { pollMs },
  );
  watchers.push(watcher);
  const last = () => reports[reports.length - 1];
  return { watcher, reports, errors, reads, last };
}

describe('locateFillsDir', () => {
  it.each([
    ['a "Hist Fills" subfolder', 'hist', 'Hist Fills'],
    ['".fills" files in the pick itself', 'fills', ''],
    ['only notes.txt and a folder named like a fills file', 'neither', null],
  ])('finds the execution folder with %s', async (_, layout, expected) => {
    const { root, fillsDir } = makeDeepchartsFolder();
    const pick = layout === 'hist' ? root : fillsDir;
    if (layout === 'fills') writeFills(fillsDir, 'Rithmic_ACC01_2025-03-14.FILLS', '');
    if (layout === 'neither') {
      writeFileSync(join(fillsDir, 'notes.txt'), 'x');
      mkdirSync(join(fillsDir, 'Rithmic_ACC01_2025-03-14.fills'));
    }
    const found = await locateFillsDir(nodeFolderFs(), pick);
    expect(found).toBe(expected === null ? null : expected === '' ? pick : join(pick, expected));
  });
});

describe('FillsWatcher change detection', () => {
  it('re-reads only files whose time or size changed and forgets vanished ones', async () => {
    const { fillsDir } = makeDeepchartsFolder();
    const a = writeFills(fillsDir, A, roundTrips(DAY1, 2));
    const seconds = 1_742_000_000; // whole seconds survive the round trip through utimes exactly
    utimesSync(a, seconds, seconds);
    writeFills(fillsDir, 'Rithmic_ACC02_2025-03-14.fills', '');
    writeFileSync(join(fillsDir, 'notes.txt'), 'not a fills file');
    mkdirSync(join(fillsDir, 'Old_ACC09_2025-01-02.fills'));
    const { watcher, reports, reads, last } = watcherOn(fillsDir);

    await watcher.start();
    expect(reads).toEqual([A]); // the empty file is not read
    expect(last()!.fills).toHaveLength(4);
    expect([...last()!.covered]).toEqual(['rithmic/acc01|2025-03-14', 'rithmic/acc02|2025-03-14']);

    reads.length = 0;
    await watcher.refresh();
    expect(reads).toEqual([]);
    expect(reports).toHaveLength(1);

    // Same size and time, other content: not looked at again.
    writeFileSync(a, roundTrips(DAY1, 2, 22000));
    utimesSync(a, seconds, seconds);
    await watcher.refresh();
    expect(reads).toEqual([]);
    expect(reports).toHaveLength(1);

    appendFileSync(a, roundTrips(DAY1 + 3_600_000, 1));
    writeFills(fillsDir, B, roundTrips(DAY2, 1));
    await watcher.refresh();
    expect(reads).toEqual([A, B]);
    expect(last()!.fills.map((f) => f.day)).toEqual([...Array(6).fill('2025-03-14'), '2025-03-17', '2025-03-17']);
    expect(last()!.fills[0]!.price).toBe(22000);

    rmSync(a);
    await watcher.refresh();
    expect(last()!.fills.map((f) => f.day)).toEqual(['2025-03-17', '2025-03-17']);
    expect(last()!.covered.has('rithmic/acc01|2025-03-14')).toBe(false);
    expect(reports).toHaveLength(3);
  });

  it('reports nothing while both folders hold no files', async () => {
    const { fillsDir } = makeDeepchartsFolder();
    const { watcher, reports, errors } = watcherOn(fillsDir);
    await watcher.start();
    await watcher.refresh();
    expect(reports).toEqual([]);
    expect(errors).toEqual([]);
  });

  it('refreshes after a change seen by the folder watch, and by the poll when the watch fails', async () => {
    const { fillsDir } = makeDeepchartsFolder();
    const watched = watcherOn(fillsDir, nodeFolderFs({ debounceMs: 20 }));
    await watched.watcher.start();
    writeFills(fillsDir, A, roundTrips(DAY1, 1));
    await vi.waitFor(() => expect(watched.reports).toHaveLength(1), { timeout: 2000 });

    const noWatch: FolderFs = { ...nodeFolderFs(), watch: () => Promise.reject(new Error('inotify limit reached')) };
    const polled = watcherOn(fillsDir, noWatch, 20);
    await polled.watcher.start();
    expect(polled.errors).toEqual(['inotify limit reached']);
    writeFills(fillsDir, B, roundTrips(DAY2, 1));
    await vi.waitFor(() => expect(polled.last()!.fills).toHaveLength(4), { timeout: 2000 });
    expect(polled.errors).toHaveLength(1);
  });
});

describe('FillsWatcher reads only what changed', () => {
  it('reads just the execution files a watch event names, without listing the folder', async () => {
    const { fillsDir } = makeDeepchartsFolder();
    writeFills(fillsDir, A, roundTrips(DAY1, 1));
    const b = writeFills(fillsDir, B, roundTrips(DAY2, 1));
    const fs = nodeFolderFs();
    const readDir = vi.spyOn(fs, 'readDir');
    const { watcher, reads, last } = watcherOn(fillsDir, fs);
    await watcher.start();
    reads.length = 0;
    readDir.mockClear();

    appendFileSync(b, roundTrips(DAY2 + 3_600_000, 1));
    await watcher.refresh([b]);
    expect(reads).toEqual([B]);
    expect(readDir).not.toHaveBeenCalled();
    expect(last()!.fills.map((f) => f.day)).toEqual(['2025-03-14', '2025-03-14', ...Array(4).fill('2025-03-17')]);

    rmSync(b);
    await watcher.refresh([b]);
    expect(last()!.fills).toHaveLength(2);
    expect([...last()!.covered]).toEqual(['rithmic/acc01|2025-03-14']);
    expect(readDir).not.toHaveBeenCalled();

    // A path that names no execution file (the folder itself, when the watch lost track) looks at everything.
    writeFills(fillsDir, B, roundTrips(DAY2, 1));
    await watcher.refresh([fillsDir]);
    expect(readDir.mock.calls.map(([path]) => path)).toContain(fillsDir);
    expect(last()!.fills).toHaveLength(4);
  });

  it('answers a poll with only what the host says changed, and reads nothing when nothing did', async () => {
    const { fillsDir, historyDir } = makeDeepchartsFolder();
    writeFills(fillsDir, A, roundTrips(DAY1, 1));
    writeHistory(historyDir, 'Rithmic_ACC01.perf3', [DAY1 - 86_400_000]);
    const fs = nodeFolderFs();
    const changes = vi.spyOn(fs, 'readDirChanges');
    const { watcher, reports, reads } = watcherOn(fillsDir, fs);
    await watcher.start();
    expect(changes.mock.calls).toEqual([
      [fillsDir, null],
      [historyDir, null],
    ]);
    changes.mockClear();
    reads.length = 0;

    await watcher.refresh();
    expect(changes.mock.calls.map(([path, since]) => [path, typeof since])).toEqual([
      [fillsDir, 'string'],
      [historyDir, 'string'],
    ]);
    const replies = await Promise.all(changes.mock.results.map((result) => result.value));
    expect(replies.map((reply) => [reply.complete, reply.entries.length, reply.removed.length])).toEqual([
      [false, 0, 0],
      [false, 0, 0],
    ]);
    expect(reads).toEqual([]);
    expect(reports).toHaveLength(1);
  });

  it('hands the records of accounts whose files did not change on as the same objects', async () => {
    const { fillsDir } = makeDeepchartsFolder();
    writeFills(fillsDir, A, roundTrips(DAY1, 1));
    const other = writeFills(fillsDir, 'Rithmic_ACC02_2025-03-14.fills', roundTrips(DAY1, 1));
    const { watcher, reports, last } = watcherOn(fillsDir);
    await watcher.start();
    appendFileSync(other, roundTrips(DAY1 + 3_600_000, 1));
    await watcher.refresh([other]);

    const [before, after] = reports.map((report) => report.accounts!);
    expect([...after!.keys()]).toEqual(['rithmic/acc01', 'rithmic/acc02']);
    expect(after!.get('rithmic/acc01')).toBe(before!.get('rithmic/acc01'));
    expect(after!.get('rithmic/acc02')!.fills).toHaveLength(4);
    expect(last()!.fills).toHaveLength(6);
  });

  it('reads a large folder several files at a time and keeps the order of the listing', async () => {
    const { fillsDir } = makeDeepchartsFolder({ history: false });
    const names = Array.from({ length: 20 }, (_, i) => `Rithmic_ACC${String(i).padStart(2, '0')}_2025-03-14.fills`);
    for (const name of names) writeFills(fillsDir, name, roundTrips(DAY1, 1));
    const fs = nodeFolderFs();
    let open = 0;
    let most = 0;
    let started = 0;
    // A host whose later reads answer sooner, so the reads finish out of order.
    const slow: FolderFs = {
      ...fs,
      readFile: async (path) => {
        most = Math.max(most, ++open);
        await new Promise((resolve) => setTimeout(resolve, Math.max(0, 20 - ++started)));
        open -= 1;
        return fs.readFile(path);
      },
    };
    const { watcher, last } = watcherOn(fillsDir, slow);
    await watcher.start();
    expect(most).toBeGreaterThan(1);
    const listed = (await fs.readDir(fillsDir)).map((entry) => entry.name);
    expect([...new Set(last()!.fills.map((f) => f.account))]).toEqual(
      listed.map((name) => `rithmic/${name.split('_')[1]!.toLowerCase()}`),
    );
  });
});

describe('FillsWatcher history folder', () => {
  it.each([
    // The user picked "Deepchart": everything beneath it is permitted.
    ['missing', { history: false, scope: 'root', pick: 'hist' }, 0],
    // The user picked "Hist Fills": the host grants the sibling on request.
    ['ok', { history: true, scope: 'fills', pick: 'hist' }, 2],
    // The user picked a folder of another name holding the files: the host grants no sibling.
    ['denied', { history: true, scope: 'fills', pick: 'renamed' }, 0],
  ] as const)('is %s', async (state, layout, excursions) => {
    const { root, fillsDir: histFills, historyDir } = makeDeepchartsFolder({ history: layout.history });
    let fillsDir = histFills;
    if (layout.pick === 'renamed') {
      fillsDir = join(root, 'Fills');
      mkdirSync(fillsDir);
    }
    writeFills(fillsDir, A, roundTrips(DAY1, 1));
    if (layout.history) writeHistory(historyDir, 'Rithmic_ACC01.perf3', [DAY1 - 86_400_000, DAY1 - 3_600_000]);
    const scope = [layout.scope === 'root' ? root : fillsDir];
    const { watcher, last, errors } = watcherOn(fillsDir, nodeFolderFs({ scope }));
    await watcher.start();
    expect(errors).toEqual([]);
    expect(last()!.history).toBe(state);
    expect(last()!.excursions).toHaveLength(excursions);
    expect(last()!.fills).toHaveLength(2);
    expect(warn.mock.calls.map(([label]) => label)).toEqual(state === 'denied' ? ['DeepCharts history'] : []);
  });

  it('keeps the history read so far when the folder becomes unreadable, and stops reading it', async () => {
    const { fillsDir, historyDir } = makeDeepchartsFolder();
    writeFills(fillsDir, A, roundTrips(DAY1, 1));
    writeHistory(historyDir, 'Rithmic_ACC01.perf3', [DAY1 - 86_400_000]);
    const fs = nodeFolderFs();
    const readDir = vi.spyOn(fs, 'readDir');
    const { watcher, reports, last } = watcherOn(fillsDir, fs);
    await watcher.start();
    expect(last()!.history).toBe('ok');

    rmSync(historyDir, { recursive: true });
    await watcher.refresh();
    expect(reports).toHaveLength(2);
    expect(last()!.history).toBe('denied');
    expect(last()!.excursions).toHaveLength(1);
    expect(warn).toHaveBeenCalledWith('perf3', expect.any(Error));

    readDir.mockClear();
    await watcher.refresh();
    expect(readDir.mock.calls.map(([path]) => path)).toEqual([fillsDir]);
    expect(reports).toHaveLength(2);
  });
});

describe('FillsWatcher failures', () => {
  it('reports a refused or vanished folder as an error and keeps the last report', async () => {
    const { root, fillsDir } = makeDeepchartsFolder();
    writeFills(fillsDir, A, roundTrips(DAY1, 1));
    const refused = watcherOn(fillsDir, nodeFolderFs({ scope: [join(root, 'elsewhere')] }));
    await refused.watcher.start();
    expect(refused.errors[0]).toMatch(/^forbidden path: /);
    expect(refused.reports).toEqual([]);

    const vanishing = watcherOn(fillsDir);
    await vanishing.watcher.start();
    rmSync(root, { recursive: true });
    await vanishing.watcher.refresh();
    expect(vanishing.errors).toEqual([expect.stringContaining('ENOENT')]);
    expect(vanishing.reports).toHaveLength(1);
  });

  it('retries a file that failed and then reports what the failed run had already read', async () => {
    const { fillsDir } = makeDeepchartsFolder();
    const a = writeFills(fillsDir, A, roundTrips(DAY1, 1));
    writeFills(fillsDir, B, roundTrips(DAY2, 1));
    const fs = nodeFolderFs();
    const readDir = vi.spyOn(fs, 'readDir');
    const stat = vi.spyOn(fs, 'stat');
    const { watcher, reports, errors, last } = watcherOn(fillsDir, fs);
    await watcher.start();

    // A grows; B, unchanged, cannot be looked at once (a file being replaced, say): the listing has no size and
    // time for it, and its stat fails.
    appendFileSync(a, roundTrips(DAY1 + 3_600_000, 1));
    const plain = nodeFolderFs();
    readDir.mockImplementation(async (path) =>
      (await plain.readDir(path)).map((entry) =>
        entry.name === B ? { ...entry, size: undefined, mtime: undefined } : entry,
      ),
    );
    stat.mockImplementation(async (path) => {
      if (path.endsWith(B)) throw new Error('EBUSY: resource busy');
      return plain.stat(path);
    });
    await watcher.refresh();
    expect(errors).toEqual(['EBUSY: resource busy']);
    expect(reports).toHaveLength(1);

    readDir.mockRestore();
    stat.mockRestore();
    await watcher.refresh();
    expect(reports).toHaveLength(2);
    expect(last()!.fills).toHaveLength(6);
  });
});

describe('FillsWatcher single flight', () => {
  /** A file system whose listing of the execution folder waits for `release`. */
  function heldListing(folder: string) {
    const fs = nodeFolderFs();
    let release = () => {};
    const listings: string[] = [];
    const held: FolderFs = {
      ...fs,
      readDir: async (path) => {
        if (path === folder) {
          listings.push(path);
          await new Promise<void>((resolve) => (release = resolve));
        }
        return fs.readDir(path);
      },
    };
    return { fs: held, listings, release: () => release() };
  }

  it('folds any number of calls during a refresh into one more run', async () => {
    const { fillsDir } = makeDeepchartsFolder();
    writeFills(fillsDir, A, roundTrips(DAY1, 1));
    const held = heldListing(fillsDir);
    const { watcher, reports } = watcherOn(fillsDir, held.fs);
    const first = watcher.refresh();
    await vi.waitFor(() => expect(held.listings).toHaveLength(1));
    for (let i = 0; i < 10; i++) void watcher.refresh();
    held.release();
    await first;
    await vi.waitFor(() => expect(held.listings).toHaveLength(2));
    held.release();
    await new Promise((resolve) => setTimeout(resolve, 50));
    expect(held.listings).toHaveLength(2);
    expect(reports).toHaveLength(1);
  });

  it('sets up no watch or poll and reports nothing when stopped during its start', async () => {
    const { fillsDir } = makeDeepchartsFolder();
    writeFills(fillsDir, A, roundTrips(DAY1, 1));
    const held = heldListing(fillsDir);
    const watch = vi.spyOn(held.fs, 'watch');
    const { watcher, reports, errors } = watcherOn(fillsDir, held.fs, 10);
    const started = watcher.start();
    await vi.waitFor(() => expect(held.listings).toHaveLength(1));
    watcher.stop();
    held.release();
    await started;
    await new Promise((resolve) => setTimeout(resolve, 50));
    expect(watch).not.toHaveBeenCalled();
    expect(held.listings).toHaveLength(1);
    expect(reports).toEqual([]);
    expect(errors).toEqual([]);
  });
});
