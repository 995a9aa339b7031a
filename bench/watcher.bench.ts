// One poll of a DeepCharts folder of 2,000 execution files after one of them changed, and the rebuild after it.
import { appendFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterAll, bench, describe } from 'vitest';
import type { Fill } from '../frontend/data/deepcharts/types';
import { emptyAccount } from '../frontend/data/tavlo/accountList';
import { TradeRebuilder } from '../frontend/data/tavlo/tradeRebuilder';
import { FillsWatcher } from '../frontend/data/watcher/fillsWatcher';
import type { FolderScan } from '../frontend/data/watcher/folderScan';
import { nodeFolderFs } from '../frontend/data/watcher/nodeFolderFs';
import { makeDeepchartsFolder, roundTrips, writeHistory } from '../frontend/data/watcher/testFolders';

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

let scan: FolderScan | null = null;
// The bench drives `refresh` itself: no folder watch, and a poll that never comes round.
const polled = new FillsWatcher(
  fillsDir,
  (report) => (scan = report),
  (error) => {
    throw error;
  },
  { ...nodeFolderFs(), watch: async () => async () => undefined },
  { pollMs: 3_600_000 },
);
await polled.start();
afterAll(() => polled.stop());

let minute = 0;
/** DeepCharts appends one more round trip to the last file of the day. */
function appendExecution() {
  minute += 2;
  appendFileSync(lastFile, roundTrips(START + (DAYS - 1) * DAY_MS + 12 * 3_600_000 + minute * 60_000, 1));
}

// The provider keeps one rebuilder for the life of a folder; it builds again only the accounts that changed.
const rebuilder = new TradeRebuilder();
rebuilder.rebuild(scan!, rows);

/** The last report with one more round trip in the last account's records, as a changed file gives it. */
function scanWithOneMoreTrip() {
  const current = scan!;
  const last = current.fills[current.fills.length - 1];
  minute += 2;
  const trip: Fill[] = [
    { ...last, time: last.time + minute * 60_000, qty: 1 },
    { ...last, time: last.time + (minute + 1) * 60_000, price: last.price + 2, qty: -1 },
  ];
  return (scan = { ...current, fills: [...current.fills, ...trip] });
}

describe(`folder of ${names.length} execution files and ${ACCOUNTS} history files`, () => {
  bench('poll cycle with one changed file', async () => {
    appendExecution();
    await polled.refresh();
  });

  bench('rebuild of trades and accounts after one changed file', () => {
    rebuilder.rebuild(scanWithOneMoreTrip(), rows);
  });

  bench('whole refresh: poll cycle and rebuild', async () => {
    appendExecution();
    await polled.refresh();
    rebuilder.rebuild(scan!, rows);
  });

  bench('full rebuild of every account (first load, or after an account edit)', () => {
    new TradeRebuilder().rebuild(scan!, rows);
  });
});
