import { appendFileSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { resetHost } from '../../host/host';
import { openNodeDb } from '../../testing/testHost';
import { listAccounts, upsertAccount } from '../db/accounts';
import { getSetting, setSetting } from '../db/settings';
import { rulesWith } from '../../testing/fixtures/rules';
import { nodeFolderFs } from '../../testing/nodeFolderFs';
import { makeDeepchartsFolder, roundTrips, writeFills, writeHistory } from '../../testing/fixtures/deepchartsFolder';
import { emptyAccount } from './accountList';
import { DEMO_FOLDER, READ_ERROR_ID, TavloStore, type Notice, type TavloEnv, type TavloState } from './tavloStore';

const DAY1 = Date.UTC(2025, 2, 14, 14, 30);
const DAY2 = Date.UTC(2025, 2, 17, 14, 30);
const FILE1 = 'Rithmic_ACC01_2025-03-14.fills';

const stores: TavloStore[] = [];
let notices: Notice[];

beforeEach(async () => {
  notices = [];
  await openNodeDb();
  vi.spyOn(console, 'error').mockImplementation(() => undefined);
  vi.spyOn(console, 'warn').mockImplementation(() => undefined);
});

afterEach(() => {
  for (const store of stores.splice(0)) store.dispose();
  vi.restoreAllMocks();
});

function storeWith(env: Partial<TavloEnv> = {}) {
  const states: TavloState[] = [];
  const store = new TavloStore({
    desktop: true,
    demo: false,
    fs: nodeFolderFs({ debounceMs: 20 }),
    pickFolder: async () => null,
    documentDir: async () => '/home/ana/Documentos',
    notify: (notice) => notices.push(notice),
    pollMs: 20,
    ...env,
  });
  store.subscribe(() => states.push(store.getState()));
  stores.push(store);
  return { store, states, state: () => store.getState() };
}

const folderSetting = () => getSetting<string | null>('deepcharts.folder', null);

describe('TavloStore with a connected folder', () => {
  it('shows the progress of the first load in whole percents of the files read, and none once ready', async () => {
    const { fillsDir } = makeDeepchartsFolder();
    for (let account = 1; account <= 250; account++) {
      writeFills(fillsDir, `Rithmic_ACC${account}_2025-03-14.fills`, roundTrips(DAY1, 1));
    }
    await setSetting('deepcharts.folder', fillsDir);
    const { store, states, state } = storeWith();
    await store.start();

    // Each progress shown once, whatever else changed beside it.
    const shown = [...new Set(states.flatMap((s) => (s.importProgress ? [s.importProgress] : [])))];
    expect(shown.every((p) => p.total === 250)).toBe(true);
    expect(shown.map((p) => p.done)).toEqual([...shown.map((p) => p.done)].sort((a, b) => a - b));
    expect(new Set(shown.map((p) => Math.floor((p.done * 100) / p.total))).size).toBe(shown.length);
    expect(shown.at(-1)?.done).toBe(250);
    expect(state()).toMatchObject({ ready: true, importProgress: null });
    expect(state().trades).toHaveLength(250);
  });

  it('loads the stored folder and rebuilds trades and accounts on every change of files and rows', async () => {
    const { fillsDir, historyDir } = makeDeepchartsFolder();
    const file = writeFills(fillsDir, FILE1, roundTrips(DAY1, 2));
    writeHistory(historyDir, 'Rithmic_ACC01.perf3', [DAY1 - 86_400_000]);
    await setSetting('deepcharts.folder', fillsDir);
    await upsertAccount({ ...emptyAccount('rithmic/acc02'), commission_rt: 1.5 });
    const { store, state } = storeWith();

    expect(state().ready).toBe(false);
    await store.start();
    expect(state()).toMatchObject({ ready: true, folder: fillsDir, history: 'ok' });
    expect(state().lastSync).toEqual(expect.any(Number));
    expect(state().trades.map((t) => [t.account, t.source, t.netPnl])).toEqual([
      ['rithmic/acc01', 'history', 20],
      ['rithmic/acc01', 'fills', 4],
      ['rithmic/acc01', 'fills', 4],
    ]);
    expect(state().accounts.map((a) => [a.key, a.tradeCount, a.lastDay])).toEqual([
      ['rithmic/acc01', 3, '2025-03-14'],
      ['rithmic/acc02', 0, null],
    ]);

    appendFileSync(file, roundTrips(DAY1 + 3_600_000, 1));
    await vi.waitFor(() => expect(state().trades).toHaveLength(4));

    await store.updateAccount({ ...emptyAccount('rithmic/acc01'), merged_into: 'rithmic/acc02', display_name: 'Uno' });
    expect(state().trades.map((t) => [t.account, t.commission])).toEqual([
      ['rithmic/acc02', 1.5],
      ['rithmic/acc02', 1.5],
      ['rithmic/acc02', 1.5],
      ['rithmic/acc02', 1.5],
    ]);
    expect(state().accountLabel('rithmic/acc01')).toBe('Uno');
    expect(state().accounts.find((a) => a.key === 'rithmic/acc01')).toMatchObject({ label: 'Uno', tradeCount: 4 });
    expect((await listAccounts()).map((r) => r.key)).toEqual(['rithmic/acc02', 'rithmic/acc01']);
  });

  it('keeps the trades array through a rules edit and stores the record as the row reads it back', async () => {
    const { fillsDir } = makeDeepchartsFolder({ history: false });
    writeFills(fillsDir, FILE1, roundTrips(DAY1, 2));
    await setSetting('deepcharts.folder', fillsDir);
    const { store, state } = storeWith();
    await store.start();
    const { trades } = state();
    const account = state().accounts[0]!;

    const rules = rulesWith({ profitTarget: 3000, payouts: [{ date: '2025-03-20', amount: 500 }] });
    await store.updateAccount({ ...account, rules });
    expect(state().trades).toBe(trades);
    expect(state().accounts[0]!.rules).toBe(rules);
    expect((await listAccounts())[0]!.rules).toEqual(rules);

    await store.updateAccount({ ...state().accounts[0]!, commission_rt: 1 });
    expect(state().trades).not.toBe(trades);
    expect(state().trades.map((t) => t.netPnl)).toEqual([3, 3]);
  });

  it('keeps the rows in memory when a row cannot be written', async () => {
    const { store, state } = storeWith();
    await store.start();
    const before = state();
    await expect(store.updateAccount({ ...emptyAccount('live/a'), hidden: null as unknown as 0 })).rejects.toThrow(
      /NOT NULL/,
    );
    expect(state()).toBe(before);
  });

  it('disconnects: no watcher, no folder, no trades, history missing, stored rows still listed', async () => {
    const { fillsDir } = makeDeepchartsFolder();
    writeFills(fillsDir, FILE1, roundTrips(DAY1, 1));
    await setSetting('deepcharts.folder', fillsDir);
    await upsertAccount(emptyAccount('rithmic/acc01'));
    const { store, states, state } = storeWith();
    await store.start();
    const { lastSync } = state();

    await store.disconnectFolder();
    expect(state()).toMatchObject({ folder: null, history: 'missing', trades: [], lastSync });
    expect(state().accounts.map((a) => [a.key, a.tradeCount])).toEqual([['rithmic/acc01', 0]]);
    expect(await folderSetting()).toBeNull();

    const seen = states.length;
    writeFills(fillsDir, 'Rithmic_ACC01_2025-03-17.fills', roundTrips(DAY2, 1));
    await new Promise((resolve) => setTimeout(resolve, 100));
    expect(states).toHaveLength(seen);
  });

  it('reports nothing once disposed', async () => {
    const { fillsDir } = makeDeepchartsFolder();
    await setSetting('deepcharts.folder', fillsDir);
    const { store, states } = storeWith();
    await store.start();
    store.dispose();
    const seen = states.length;
    writeFills(fillsDir, FILE1, roundTrips(DAY1, 1));
    await new Promise((resolve) => setTimeout(resolve, 100));
    expect(states).toHaveLength(seen);
  });

  it('leaves no watcher behind when disposed before its load or its pick has ended', async () => {
    const { root, fillsDir } = makeDeepchartsFolder();
    writeFills(fillsDir, FILE1, roundTrips(DAY1, 1));
    await setSetting('deepcharts.folder', fillsDir);
    const fs = nodeFolderFs({ debounceMs: 20 });
    const watch = vi.spyOn(fs, 'watch');
    const readDir = vi.spyOn(fs, 'readDir');

    const loading = storeWith({ fs });
    const started = loading.store.start();
    loading.store.dispose();
    await started;

    let pick = (_: string | null) => {};
    const pickFolder = vi.fn(() => new Promise<string | null>((resolve) => (pick = resolve)));
    const picking = storeWith({ fs, pickFolder });
    const connected = picking.store.connectFolder();
    await vi.waitFor(() => expect(pickFolder).toHaveBeenCalled());
    picking.store.dispose();
    pick(root);
    await connected;

    await new Promise((resolve) => setTimeout(resolve, 100));
    expect(watch).not.toHaveBeenCalled();
    expect(readDir.mock.calls.map(([path]) => path)).not.toContain(fillsDir);
  });
});

describe('TavloStore.connectFolder', () => {
  it('opens the picker at Documents/Deepchart, ignores a cancel and refuses a pick without executions', async () => {
    const { fillsDir } = makeDeepchartsFolder();
    writeFills(fillsDir, FILE1, roundTrips(DAY1, 1));
    await setSetting('deepcharts.folder', fillsDir);
    const empty = mkdtempSync(join(tmpdir(), 'tavlo-pick-'));
    const pickFolder = vi.fn<TavloEnv['pickFolder']>().mockResolvedValueOnce(null).mockResolvedValueOnce(empty);
    const { store, state } = storeWith({ pickFolder });
    await store.start();
    const before = state();

    await store.connectFolder();
    expect(pickFolder).toHaveBeenCalledWith({
      title: 'Elige la carpeta Deepchart (en Documentos)',
      defaultPath: '/home/ana/Documentos/Deepchart',
    });
    expect(state()).toBe(before);
    expect(notices).toEqual([]);

    await store.connectFolder();
    expect(notices).toEqual([
      {
        color: 'red',
        title: 'No encuentro ficheros de ejecuciones',
        message: 'Elige la carpeta "Deepchart" de Documentos o su subcarpeta "Hist Fills".',
      },
    ]);
    expect(state().folder).toBe(fillsDir);
    expect(state().trades).toHaveLength(1);
    expect(await folderSetting()).toBe(fillsDir);
  });

  it('connects the "Hist Fills" of a pick, and shows no trades of the folder it replaced', async () => {
    const old = makeDeepchartsFolder();
    writeFills(old.fillsDir, FILE1, roundTrips(DAY1, 1));
    await setSetting('deepcharts.folder', old.fillsDir);
    const next = makeDeepchartsFolder();
    const pickFolder = vi.fn<TavloEnv['pickFolder']>().mockResolvedValue(next.root);
    const { store, state } = storeWith({ pickFolder, documentDir: () => Promise.reject(new Error('no Documents')) });
    await store.start();
    expect(state().trades).toHaveLength(1);

    await store.connectFolder();
    expect(pickFolder).toHaveBeenCalledWith({
      title: 'Elige la carpeta Deepchart (en Documentos)',
      defaultPath: undefined,
    });
    expect(state()).toMatchObject({ folder: next.fillsDir, trades: [] });
    expect(await folderSetting()).toBe(next.fillsDir);
    expect(notices).toEqual([{ color: 'teal', title: 'DeepCharts conectado', message: next.fillsDir }]);

    writeFills(next.fillsDir, 'Tradovate_X1_2025-03-17.fills', roundTrips(DAY2, 1));
    await vi.waitFor(() => expect(state().trades.map((t) => t.account)).toEqual(['tradovate/x1']));
  });
});

describe('TavloStore failures', () => {
  it('asks for the folder again when the host refuses it, and shows other read errors as they are', async () => {
    const { root, fillsDir } = makeDeepchartsFolder();
    await setSetting('deepcharts.folder', fillsDir);
    const { store, state } = storeWith({ fs: nodeFolderFs({ scope: [join(root, 'other')] }), pollMs: 3_600_000 });
    await store.start();
    expect(state().ready).toBe(true);
    // The scan and the watch both fail; the fixed id keeps one notification on screen.
    expect(notices.length).toBeGreaterThan(0);
    for (const notice of notices) {
      expect(notice).toEqual({
        id: READ_ERROR_ID,
        color: 'red',
        title: 'No puedo leer la carpeta de DeepCharts',
        message: 'Vuelve a elegirla en Cuentas → Cambiar carpeta para dar permiso de lectura.',
        autoClose: false,
      });
    }

    notices.length = 0;
    const vanishing = storeWith();
    await vanishing.store.start();
    rmSync(root, { recursive: true });
    await vi.waitFor(() =>
      expect(notices).toContainEqual(
        expect.objectContaining({ id: READ_ERROR_ID, message: expect.stringContaining('ENOENT') }),
      ),
    );
    expect(vanishing.state().folder).toBe(fillsDir);
  });

  it('shows why the first load failed and is ready all the same', async () => {
    resetHost();
    const { store, state } = storeWith();
    await store.start();
    expect(state().ready).toBe(true);
    expect(notices).toEqual([
      {
        color: 'red',
        title: 'No se pudo abrir la carpeta de DeepCharts',
        message: 'Error: no database outside the desktop host',
      },
    ]);
  });

  it('stays empty and ready outside the desktop', async () => {
    const pickFolder = vi.fn(async () => null);
    const { store, states, state } = storeWith({ desktop: false, pickFolder });
    expect(state()).toMatchObject({ ready: true, folder: null, trades: [], accounts: [], history: 'missing' });
    await store.start();
    await store.connectFolder();
    expect(states).toEqual([]);
    expect(pickFolder).not.toHaveBeenCalled();
  });
});

describe('TavloStore in demo mode', () => {
  it('takes the generated trades, reads no folder and refuses to connect or disconnect one, saying why', async () => {
    await setSetting('demo.anchor', '2026-06-01');
    await upsertAccount(emptyAccount('demo/extra'));
    const pickFolder = vi.fn(async () => null);
    const { store, state } = storeWith({ demo: true, pickFolder });
    await store.start();
    expect(state()).toMatchObject({ ready: true, folder: DEMO_FOLDER, history: 'ok' });
    expect(state().trades.length).toBeGreaterThan(100);
    expect(state().trades.every((t) => t.day < '2026-06-01')).toBe(true);
    expect(state().accounts.at(-1)?.key).toBe('demo/extra');

    await store.connectFolder();
    await store.disconnectFolder();
    expect(pickFolder).not.toHaveBeenCalled();
    expect(notices).toEqual([
      {
        color: 'yellow',
        title: 'Modo demo',
        message: 'En el modo demo los datos son inventados y no se lee DeepCharts.',
      },
      {
        color: 'yellow',
        title: 'Modo demo',
        message:
          'La demo no usa ninguna carpeta de DeepCharts. Para volver a la tuya, pulsa "DEMO" arriba y sal del modo demo.',
      },
    ]);
    expect(state().folder).toBe(DEMO_FOLDER);
  });
});
