import { parseFillsInSlices } from '../deepcharts/fills';
import { parsePerf3InSlices } from '../deepcharts/perf3';
import type { Excursion, Fill } from '../deepcharts/types';
import { buildFolderScan, type FolderScan, type HistoryState } from './folderScan';
import type { FolderFs } from './folderFs';
import { joinPath, parentPath } from './paths';
import { scanFolder, type ScanCache } from './scanFolder';

export const HISTORY_FOLDER = 'Trading Account';
export const POLL_MS = 5_000;

export interface FillsWatcherOptions {
  /** The interval of the poll that catches what the watch misses (history files are not watched at all). */
  pollMs?: number;
}

/**
 * Keeps the records of one execution folder and of the history folder beside it current: a folder watch plus a
 * poll of both folders, each triggering `refresh`. Refreshes run one at a time; calls during a run fold into one
 * rerun. A stopped watcher is finished for good and reports nothing more.
 */
export class FillsWatcher {
  private readonly fills: ScanCache<Fill> = new Map();
  private readonly perf: ScanCache<Excursion> = new Map();
  private accountDir: string | null = null;
  private historyState: HistoryState = 'missing';
  private unwatch: (() => Promise<void>) | null = null;
  private timer: ReturnType<typeof setInterval> | null = null;
  private running = false;
  private queued = false;
  private stopped = false;
  // A failed run may already have replaced some entries; the next good run reports them even if it finds no change.
  private unreported = false;
  private readonly pollMs: number;

  constructor(
    readonly folder: string,
    private readonly onChange: (scan: FolderScan) => void,
    private readonly onError: (error: unknown) => void,
    private readonly fs: FolderFs,
    options: FillsWatcherOptions = {},
  ) {
    this.pollMs = options.pollMs ?? POLL_MS;
  }

  get history(): HistoryState {
    return this.historyState;
  }

  /** Ends once the first scan is done and the watch and the poll are set up. */
  async start(): Promise<void> {
    try {
      await this.fs.allowDeepchartsHistory(this.folder);
    } catch (error) {
      console.warn('allow history', error);
    }
    await this.findHistoryFolder();
    await this.refresh();
    if (this.stopped) return;
    await this.startWatch();
    if (this.stopped) return;
    this.timer = setInterval(() => void this.refresh(), this.pollMs);
  }

  stop(): void {
    this.stopped = true;
    this.queued = false;
    if (this.timer !== null) clearInterval(this.timer);
    this.timer = null;
    this.endWatch();
  }

  async refresh(): Promise<void> {
    if (this.stopped) return;
    if (this.running) {
      this.queued = true;
      return;
    }
    this.running = true;
    try {
      let changed = await scanFolder(this.fs, this.folder, '.fills', this.fills, this.readFills);
      if (this.accountDir !== null) changed = (await this.scanHistory(this.accountDir)) || changed;
      if ((changed || this.unreported) && !this.stopped) {
        this.onChange(buildFolderScan(this.fills, this.perf, this.historyState));
      }
      this.unreported = false;
    } catch (error) {
      this.unreported = true;
      if (!this.stopped) this.onError(error);
    } finally {
      this.running = false;
      if (this.queued && !this.stopped) {
        this.queued = false;
        void this.refresh();
      }
    }
  }

  // Parsed in slices: a huge or junk file must not freeze the page while it is read.
  private readonly readFills = async (name: string, path: string) =>
    parseFillsInSlices(name, await this.fs.readTextFile(path));

  private readonly readPerf3 = async (name: string, path: string) =>
    parsePerf3InSlices(name, await this.fs.readFile(path));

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

  /** A failure gives up the history folder for this watcher; the records read so far stay reported. */
  private async scanHistory(dir: string): Promise<boolean> {
    try {
      return await scanFolder(this.fs, dir, '.perf3', this.perf, this.readPerf3);
    } catch (error) {
      console.warn('perf3', error);
      this.historyState = 'denied';
      this.accountDir = null;
      return true;
    }
  }

  private async startWatch(): Promise<void> {
    try {
      const unwatch = await this.fs.watch(this.folder, () => void this.refresh());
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
