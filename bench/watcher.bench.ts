// The DeepCharts folder of a busy trader, 2,000 execution files: the refresh after one changed file, the idle poll
// and the first load, each beside a reference measured in the same run (vitest prints the ratio of each group).
import { appendFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterAll, bench, describe } from 'vitest';
import type { DirChanges } from '../frontend/host/fs';
import { emptyAccount } from '../frontend/data/tavlo/accountList';
import { TradeRebuilder } from '../frontend/data/tavlo/tradeRebuilder';
import { FillsWatcher } from '../frontend/data/watcher/fillsWatcher';
import type { FolderFs } from '../frontend/data/watcher/folderFs';
import type { FolderScan } from '../frontend/data/watcher/folderScan';
import { nodeFolderFs } from '../frontend/testing/nodeFolderFs';
import { scanFolder, type ScanCache } from '../frontend/data/watcher/scanFolder';
import { makeDeepchartsFolder, roundTrips, writeHistory } from '../frontend/testing/fixtures/deepchartsFolder';

const ACCOUNTS = 10;
const DAYS = 200;
const TRIPS_PER_FILE = 10;
const HISTORY_PER_ACCOUNT = 200;
const DAY_MS = 86_400_000;
const START = Date.UTC(2025, 0, 6, 14, 30);

const { fillsDir, historyDir } = makeDeepchartsFolder();
const names: string[] = [];
for (let account = 1; account <= ACCOUNTS; account++) {
  for (let day = 0; day < DAYS; day++) {
    const dayStart = START + day * DAY_MS;
    const name = `Rithmic_ACC${account}_${new Date(dayStart).toISOString().slice(0, 10)}.fills`;
    writeFileSync(join(fillsDir, name), roundTrips(dayStart + account * 1000, TRIPS_PER_FILE));
    names.push(name);
  }
  const history = Array.from({ length: HISTORY_PER_ACCOUNT }, (_, i) => START - (i + 1) * DAY_MS);
  writeHistory(historyDir, `Rithmic_ACC${account}.perf3`, history);
}
const lastFile = join(fillsDir, names[names.length - 1]);
const rows = [
  { ...emptyAccount('rithmic/acc2'), merged_into: 'rithmic/acc1' },
  { ...emptyAccount('rithmic/acc1'), commission_rt: 1.04 },
];
const node = nodeFolderFs();
// The bench drives `refresh` itself: no folder watch, and a poll that never comes round.
const noWatch = { watch: async () => async () => undefined };

function watcherOn(fs: FolderFs, onScan: (scan: FolderScan) => void) {
  return new FillsWatcher(
    fillsDir,
    onScan,
    (error) => {
      throw error;
    },
    { ...fs, ...noWatch },
    { pollMs: 3_600_000 },
  );
}

let scan: FolderScan | null = null;
const watcher = watcherOn(node, (report) => (scan = report));
await watcher.start();
// The provider keeps one rebuilder for the life of a folder.
const rebuilder = new TradeRebuilder();
rebuilder.rebuild(scan!, rows);

let minute = 0;
/** DeepCharts appends one more round trip to the last file of the day. */
function appendExecution() {
  minute += 2;
  appendFileSync(lastFile, roundTrips(START + (DAYS - 1) * DAY_MS + 12 * 3_600_000 + minute * 60_000, 1));
}

// What crosses the wire is JSON; the page parses it on its own thread, the host lists on its own.
const wire = <T>(value: T) => {
  const text = JSON.stringify(value);
  return () => JSON.parse(text) as T;
};
const fullListing = wire(await node.readDir(fillsDir));
const fullHistoryListing = wire(await node.readDir(historyDir));
const idleReply = wire<DirChanges>({ token: '7', complete: false, entries: [], removed: [] });
/** The page's side of a poll: the host's answers come ready, as parsed JSON, so only page work is timed. */
const pageSide = (fs: FolderFs): FolderFs => ({
  ...fs,
  readDir: async (path) => (path === fillsDir ? fullListing() : fullHistoryListing()),
  readDirChanges: async () => idleReply(),
});
const idle = watcherOn(pageSide(node), () => {
  throw new Error('an idle poll reports nothing');
});
await idle.start();
const beforeCaches = { fills: new Map() as ScanCache<unknown>, perf: new Map() as ScanCache<unknown> };
const noParse = async () => [];
await scanFolder(node, fillsDir, '.fills', beforeCaches.fills, noParse);
await scanFolder(node, historyDir, '.perf3', beforeCaches.perf, noParse);

/** The host's file service answers each call after a round trip, as the web view's does (0.5 - 1 ms). */
const ROUND_TRIP_MS = 1;
const overTheWire = (fs: FolderFs): FolderFs => {
  const later = <A extends unknown[], R>(call: (...args: A) => Promise<R>) =>
    async (...args: A) => {
      const result = await call(...args);
      await new Promise((resolve) => setTimeout(resolve, ROUND_TRIP_MS));
      return result;
    };
  return { ...fs, readTextFile: later(fs.readTextFile), readFile: later(fs.readFile) };
};
/** The same, one read at a time, as the watcher read before. */
const oneAtATime = (fs: FolderFs): FolderFs => {
  let queue: Promise<unknown> = Promise.resolve();
  const serial = <A extends unknown[], R>(call: (...args: A) => Promise<R>) =>
    (...args: A) => {
      const result = queue.then(() => call(...args));
      queue = result.catch(() => undefined);
      return result;
    };
  return { ...fs, readTextFile: serial(fs.readTextFile), readFile: serial(fs.readFile) };
};

async function firstLoad(fs: FolderFs) {
  let first: FolderScan | null = null;
  const loading = watcherOn(fs, (report) => (first = report));
  await loading.start();
  loading.stop();
  return new TradeRebuilder().rebuild(first!, rows).trades.length;
}

afterAll(() => {
  watcher.stop();
  idle.stop();
});

describe(`refresh after one changed file, ${names.length} execution files`, () => {
  bench('watch event: read the named file, rebuild its account, splice its trades', async () => {
    appendExecution();
    await watcher.refresh([lastFile]);
    rebuilder.rebuild(scan!, rows);
  });

  bench('reference: full rebuild of every account (first load, or after an account edit)', () => {
    new TradeRebuilder().rebuild(scan!, rows);
  });
});

describe('idle poll, page side only (host work and its thread not counted)', () => {
  bench('now: the host answers with what changed since the last token', async () => {
    await idle.refresh();
  });

  bench('reference, before: the whole listing of 2,010 entries parsed and compared', async () => {
    await scanFolder(pageSide(node), fillsDir, '.fills', beforeCaches.fills, noParse);
    await scanFolder(pageSide(node), historyDir, '.perf3', beforeCaches.perf, noParse);
  });
});

describe(`first load of ${names.length} execution files with a ${ROUND_TRIP_MS} ms round trip per read`, () => {
  bench('now: several reads in flight', () => firstLoad(overTheWire(node)).then(() => undefined), { iterations: 3 });

  bench('reference, before: one read at a time', () => firstLoad(oneAtATime(overTheWire(node))).then(() => undefined), {
    iterations: 3,
  });
});
