import { parseFillsInSlices } from '../deepcharts/fills';
import { parsePerf3InSlices } from '../deepcharts/perf3';
import type { Excursion, Fill } from '../deepcharts/types';
import { fileText } from './fileText';
import { ScanReporter, type FolderScan, type HistoryState } from './folderScan';
import type { FolderFs, Listing } from './folderFs';
import { joinPath, parentPath } from './paths';
import { scanFolder, type ScanCache } from './scanFolder';

export const HISTORY_FOLDER = 'Trading Account';
export const POLL_MS = 5_000;

export interface FillsWatcherOptions {
  /** The interval of the poll that catches what the watch misses (history files are not watched at all). */
  pollMs?: number;
  /** Told how many execution files the first look at the folder has read, of how many. */
  onFirstScanProgress?: (done: number, total: number) => void;
}

/** What the next refresh looks at: both folders, or only the named execution files. */
type Wanted = 'all' | Set<string>;

const FILLS_EXTENSION = '.fills';

/** The file name at the end of a path, in either separator. */
const nameOf = (path: string) => path.slice(Math.max(path.lastIndexOf('/'), path.lastIndexOf('\\')) + 1);

/**
 * Keeps the records of one execution folder and of the history folder beside it current: a folder watch plus a
 * poll of both folders, each triggering `refresh`. A watch event looks only at the execution files it names; a poll
 * asks the host what changed in each folder since its last look. Refreshes run one at a time; calls during a run
 * fold into one rerun. A stopped watcher is finished for good and reports nothing more.
 */
export class FillsWatcher {
  private readonly fills: ScanCache<Fill> = new Map();
  private readonly perf: ScanCache<Excursion> = new Map();
  private accountDir: string | null = null;
  private historyState: HistoryState = 'missing';
  private unwatch: (() => Promise<void>) | null = null;
  private timer: ReturnType<typeof setInterval> | null = null;
  private running = false;
  private wanted: Wanted | null = null;
  private stopped = false;
  // The host's tokens of the listings last taken in full; a poll asks only for what changed since.
  private fillsToken: string | null = null;
  private perfToken: string | null = null;
  // Files replaced or forgotten and not reported yet: a failed run may already have replaced some.
  private readonly unreportedFills = new Set<string>();
  private readonly unreportedPerf = new Set<string>();
  private readonly reporter = new ScanReporter();
  // Settles once `start` has looked for the history folder; a refresh reads that folder only afterwards.
  private historyLookedFor: Promise<void> = Promise.resolve();
  private readonly pollMs: number;
  private readonly onFirstScanProgress: FillsWatcherOptions['onFirstScanProgress'];

  constructor(
    readonly folder: string,
    private readonly onChange: (scan: FolderScan) => void,
    private readonly onError: (error: unknown) => void,
    private readonly fs: FolderFs,
    options: FillsWatcherOptions = {},
  ) {
    this.pollMs = options.pollMs ?? POLL_MS;
    this.onFirstScanProgress = options.onFirstScanProgress;
  }

  get history(): HistoryState {
    return this.historyState;
  }

  /** Ends once the first scan is done and the watch and the poll are set up. */
  async start(): Promise<void> {
    // The execution files are listed and read while the history folder is granted and looked for.
    this.historyLookedFor = this.lookForHistory();
    await this.refresh();
    if (this.stopped) return;
    await this.startWatch();
    if (this.stopped) return;
    this.timer = setInterval(() => void this.refresh(), this.pollMs);
  }

  stop(): void {
    this.stopped = true;
    this.wanted = null;
    if (this.timer !== null) clearInterval(this.timer);
    this.timer = null;
    this.endWatch();
  }

  /** Looks at both folders; with `paths` (of a watch event), only at the execution files they name. */
  async refresh(paths?: readonly string[]): Promise<void> {
    if (this.stopped) return;
    this.want(paths);
    if (this.running) return;
    const wanted = this.wanted ?? 'all';
    this.wanted = null;
    this.running = true;
    try {
      let changed: boolean;
      if (wanted === 'all') {
        // Both folders at once; a failed fills scan still waits for the history's, so no second run overlaps it.
        const [fills, history] = await Promise.allSettled([this.scanFills(), this.scanHistoryOnceFound()]);
        if (fills.status === 'rejected') throw fills.reason;
        changed = fills.value || (history.status === 'fulfilled' && history.value);
      } else {
        const named = await this.fs.readDirEntries(this.folder, [...wanted]);
        changed = await this.scanFillsListing({ ...named, complete: false });
      }
      const unreported = this.unreportedFills.size > 0 || this.unreportedPerf.size > 0;
      if ((changed || unreported) && !this.stopped) {
        const { fills, perf, historyState, unreportedFills, unreportedPerf } = this;
        this.onChange(this.reporter.report(fills, perf, historyState, unreportedFills, unreportedPerf));
      }
      this.unreportedFills.clear();
      this.unreportedPerf.clear();
    } catch (error) {
      if (!this.stopped) this.onError(error);
    } finally {
      this.running = false;
      // Calls during the run start one more, not awaited by this one.
      if (this.wanted !== null && !this.stopped) void this.refresh();
    }
  }

  /** A path that names no execution file (the folder itself, when the watch lost track) asks for everything. */
  private want(paths: readonly string[] | undefined): void {
    const names = paths?.map(nameOf);
    if (!names || names.some((name) => !name.toLowerCase().endsWith(FILLS_EXTENSION)) || this.wanted === 'all') {
      this.wanted = 'all';
      return;
    }
    this.wanted ??= new Set();
    for (const name of names) this.wanted.add(name);
  }

  private async scanFills(): Promise<boolean> {
    const first = this.fillsToken === null;
    const listing = await this.fs.readDirChanges(this.folder, this.fillsToken);
    const changed = await this.scanFillsListing(listing, first ? this.onFirstScanProgress : undefined);
    this.fillsToken = listing.token;
    return changed;
  }

  private scanFillsListing(listing: Listing, onProgress?: (done: number, total: number) => void): Promise<boolean> {
    return scanFolder(this.fs, this.folder, FILLS_EXTENSION, this.fills, this.readFills, {
      listing,
      changed: this.unreportedFills,
      onProgress,
    });
  }

  // Parsed in slices: a huge or junk file must not freeze the page while it is read.
  private readonly readFills = (name: string, bytes: Uint8Array) => parseFillsInSlices(name, fileText(bytes));

  private readonly readPerf3 = (name: string, bytes: Uint8Array) => parsePerf3InSlices(name, bytes);

  /** Never rejects: a history folder that cannot be had is logged and left out. */
  private async lookForHistory(): Promise<void> {
    try {
      await this.fs.allowDeepchartsHistory(this.folder);
    } catch (error) {
      console.warn('allow history', error);
    }
    await this.findHistoryFolder();
  }

  private async findHistoryFolder(): Promise<void> {
    const dir = joinPath(parentPath(this.folder), HISTORY_FOLDER);
    try {
      if (!(await this.fs.exists(dir))) return;
      await this.fs.readDir(dir); // proves that the folder may be read
      this.accountDir = dir;
      this.historyState = 'ok';
    } catch (error) {
      console.warn('DeepCharts history', error);
      this.accountDir = null;
      this.historyState = 'denied';
    }
  }

  /** The history folder's scan, once the folder has been looked for; false when there is none. */
  private async scanHistoryOnceFound(): Promise<boolean> {
    await this.historyLookedFor;
    return this.accountDir !== null && this.scanHistory(this.accountDir);
  }

  /** A failure gives up the history folder for this watcher; the records read so far stay reported. */
  private async scanHistory(dir: string): Promise<boolean> {
    try {
      const listing = await this.fs.readDirChanges(dir, this.perfToken);
      const changed = await scanFolder(this.fs, dir, '.perf3', this.perf, this.readPerf3, {
        listing,
        changed: this.unreportedPerf,
      });
      this.perfToken = listing.token;
      return changed;
    } catch (error) {
      console.warn('perf3', error);
      this.historyState = 'denied';
      this.accountDir = null;
      return true;
    }
  }

  private async startWatch(): Promise<void> {
    try {
      const unwatch = await this.fs.watch(this.folder, (paths) => void this.refresh(paths));
      this.unwatch = unwatch;
      if (this.stopped) this.endWatch();
    } catch (error) {
      // The poll still keeps the data current.
      if (!this.stopped) this.onError(error);
    }
  }

  private endWatch(): void {
    const unwatch = this.unwatch;
    this.unwatch = null;
    unwatch?.().catch((error) => console.warn('unwatch', error));
  }
}
