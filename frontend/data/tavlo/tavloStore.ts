import { listAccounts, upsertAccount, type AccountRow } from '../db/accounts';
import { settingKeys } from '../db/keys';
import { getSetting, setSetting } from '../db/settings';
import { localDay } from '../format/localDay';
import { createListeners } from '../store/listeners';
import { FillsWatcher } from '../watcher/fillsWatcher';
import { emptyScan, type FolderScan, type HistoryState } from '../watcher/folderScan';
import type { FolderFs } from '../watcher/folderFs';
import { locateFillsDir } from '../watcher/locateFillsDir';
import { joinPath } from '../watcher/paths';
import { accountLabeller } from './accountLabel';
import { rowOf } from './accountList';
import { TradeRebuilder, type TradingData } from './tradeRebuilder';

export const DEMO_FOLDER = 'Datos de demostración';
export const READ_ERROR_ID = 'deepcharts-read-error';

export interface TavloState extends TradingData {
  /** False on the desktop until the first load has ended, successful or not. */
  ready: boolean;
  folder: string | null;
  lastSync: number | null;
  history: HistoryState;
  /** While the first load reads the folder's execution files: how many of how many are read. */
  importProgress: ImportProgress | null;
}

export interface ImportProgress {
  done: number;
  total: number;
}

export interface Notice {
  id?: string;
  color: 'red' | 'teal' | 'yellow';
  title: string;
  message: string;
  /** False keeps it until the user closes it. */
  autoClose?: false;
}

/** What the provider needs from its surroundings; the app passes the host's, tests their own. */
export interface TavloEnv {
  desktop: boolean;
  demo: boolean;
  fs: FolderFs;
  /** The folder dialog; null when the user cancels. The pick joins the file scope with its subfolders. */
  pickFolder(options: { title: string; defaultPath?: string }): Promise<string | null>;
  documentDir(): Promise<string>;
  notify(notice: Notice): void;
  /** The watcher's poll interval, shortened by tests. */
  pollMs?: number;
}

export function initialTavloState(desktop: boolean): TavloState {
  return {
    ready: !desktop,
    folder: null,
    lastSync: null,
    history: 'missing',
    importProgress: null,
    trades: [],
    accounts: [],
    accountLabel: accountLabeller([]),
  };
}

const errorText = (error: unknown) => String(error);

/** The least time between two steps of the first load's progress. */
const PROGRESS_STEP_MS = 100;

/**
 * The trading data behind `TavloProvider`: the account rows, the connected folder with its watcher, and the
 * trades and accounts rebuilt from both. An external store for React: every change makes a new state object and
 * calls the subscribers.
 */
export class TavloStore {
  private state: TavloState;
  private rows: AccountRow[] = [];
  private scan: FolderScan = emptyScan;
  private readonly rebuilder = new TradeRebuilder();
  private watcher: FillsWatcher | null = null;
  private disposed = false;
  private progressShownAt = 0;
  private readonly listeners = createListeners();

  constructor(private readonly env: TavloEnv) {
    this.state = initialTavloState(env.desktop);
  }

  getState = (): TavloState => this.state;

  subscribe = this.listeners.subscribe;

  /** The first load; outside the desktop there is nothing to load. */
  async start(): Promise<void> {
    if (!this.env.desktop) return;
    if (this.env.demo) await this.loadDemo();
    else await this.loadFolder();
    this.apply({ ready: true, importProgress: null });
  }

  /** Stops the watcher; the state changes no more afterwards. */
  dispose(): void {
    this.disposed = true;
    this.stopWatcher();
  }

  connectFolder = async (): Promise<void> => {
    if (this.env.demo) {
      this.env.notify({
        color: 'yellow',
        title: 'Modo demo',
        message: 'En el modo demo los datos son inventados y no se lee DeepCharts.',
      });
      return;
    }
    if (!this.env.desktop) return;
    const defaultPath = await this.env.documentDir().then(
      (documents) => joinPath(documents, 'Deepchart'),
      () => undefined,
    );
    const picked = await this.env.pickFolder({ title: 'Elige la carpeta Deepchart (en Documentos)', defaultPath });
    if (picked === null) return;
    const dir = await locateFillsDir(this.env.fs, picked);
    if (dir === null) {
      this.env.notify({
        color: 'red',
        title: 'No encuentro ficheros de ejecuciones',
        message: 'Elige la carpeta "Deepchart" de Documentos o su subcarpeta "Hist Fills".',
      });
      return;
    }
    await setSetting(settingKeys.deepchartsFolder.key, dir);
    // Another folder's trades must not stay on screen until the new one reports (an empty one never does).
    if (dir !== this.state.folder) this.setScan(emptyScan, { folder: dir });
    await this.watch(dir);
    this.env.notify({ color: 'teal', title: 'DeepCharts conectado', message: dir });
  };

  disconnectFolder = async (): Promise<void> => {
    if (this.env.demo) {
      this.env.notify({
        color: 'yellow',
        title: 'Modo demo',
        message:
          'La demo no usa ninguna carpeta de DeepCharts. Para volver a la tuya, pulsa "DEMO" arriba y sal del modo demo.',
      });
      return;
    }
    if (!this.env.desktop) return;
    this.stopWatcher();
    this.setScan(emptyScan, { folder: null });
    await setSetting(settingKeys.deepchartsFolder.key, null);
  };

  /** Stores the whole row, then puts it last in the rows in memory; a failed write changes nothing. */
  updateAccount = async (row: AccountRow): Promise<void> => {
    const stored = rowOf(row);
    await upsertAccount(stored);
    this.rows = [...this.rows.filter((r) => r.key !== stored.key), stored];
    this.apply(this.rebuilt());
  };

  private async loadDemo(): Promise<void> {
    try {
      const { generateDemo } = await import('../demo/generator');
      const today = localDay();
      // A stored null counts as no anchor.
      const anchor = (await getSetting<string | null>(settingKeys.demoAnchor.key, today)) ?? today;
      const demo = generateDemo(anchor);
      this.rows = await listAccounts();
      const scan = { fills: demo.fills, excursions: demo.excursions, covered: demo.covered, history: 'ok' as const };
      this.setScan(scan, { folder: DEMO_FOLDER, lastSync: Date.now() });
    } catch (error) {
      console.warn('demo data', error);
    }
  }

  private async loadFolder(): Promise<void> {
    try {
      // Both at once: the folder's reads wait for its setting, not for the rows.
      const [rows, folder] = await Promise.all([
        listAccounts(),
        getSetting<string | null>(settingKeys.deepchartsFolder.key, null),
      ]);
      this.rows = rows;
      this.apply(this.rebuilt());
      if (folder) {
        this.apply({ folder });
        await this.watch(folder);
      }
    } catch (error) {
      this.env.notify({ color: 'red', title: 'No se pudo abrir la carpeta de DeepCharts', message: errorText(error) });
    }
  }

  private async watch(folder: string): Promise<void> {
    this.stopWatcher();
    // Unmounted while the load or the dialog was pending: a watcher now would poll for the life of the page.
    if (this.disposed) return;
    const watcher = new FillsWatcher(
      folder,
      (scan) => this.setScan(scan, { lastSync: Date.now() }),
      (error) => this.readError(error),
      this.env.fs,
      { pollMs: this.env.pollMs, onFirstScanProgress: (done, total) => this.importProgressed(done, total) },
    );
    this.watcher = watcher;
    await watcher.start();
    if (this.watcher === watcher) this.apply({ lastSync: Date.now() });
  }

  /**
   * Shown in whole percents, a step at most every PROGRESS_STEP_MS and the last one always: each redraw of the
   * page costs about as much as reading twenty small files, so a step for every percent slows the reads it shows.
   */
  private importProgressed(done: number, total: number): void {
    if (this.state.ready) return;
    const shown = this.state.importProgress;
    const percent = (count: number) => Math.floor((count * 100) / total);
    const now = performance.now();
    const soon = now - this.progressShownAt < PROGRESS_STEP_MS;
    if (shown && shown.total === total && done < total && (soon || percent(shown.done) === percent(done))) return;
    this.progressShownAt = now;
    this.apply({ importProgress: { done, total } });
  }

  private stopWatcher(): void {
    this.watcher?.stop();
    this.watcher = null;
  }

  private readError(error: unknown): void {
    console.error('DeepCharts folder', error);
    const text = errorText(error);
    // The fixed id keeps one notification on screen while the poll fails every few seconds.
    this.env.notify({
      id: READ_ERROR_ID,
      color: 'red',
      title: 'No puedo leer la carpeta de DeepCharts',
      message: text.includes('forbidden')
        ? 'Vuelve a elegirla en Cuentas → Cambiar carpeta para dar permiso de lectura.'
        : text,
      autoClose: false,
    });
  }

  private setScan(scan: FolderScan, extra: Partial<TavloState> = {}): void {
    this.scan = scan;
    this.apply({ ...this.rebuilt(), history: scan.history, ...extra });
  }

  private rebuilt(): TradingData {
    return this.rebuilder.rebuild(this.scan, this.rows);
  }

  private apply(change: Partial<TavloState>): void {
    if (this.disposed) return;
    this.state = { ...this.state, ...change };
    this.listeners.notify();
  }
}
