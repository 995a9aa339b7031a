// Parse and assemble a large DeepCharts folder: 100,000 fills over 250 files and 20,000 history records.
import { bench, describe } from 'vitest';
import { fillsText, historyRecord, perf3Bytes, type FillLine } from '../frontend/testing/fixtures/deepcharts';
import { assembleTrades, buildRawTrades, type AccountSettings } from '../frontend/data/deepcharts/assembly';
import { parseFillsName } from '../frontend/data/deepcharts/fileNames';
import { parseFills } from '../frontend/data/deepcharts/fills';
import { parsePerf3 } from '../frontend/data/deepcharts/perf3';
import type { Excursion, Fill } from '../frontend/data/deepcharts/types';

const ACCOUNTS = ['ACC01', 'ACC02', 'ACC03', 'ACC04', 'ACC05'];
const SYMBOLS = ['MNQ-202503-CME', 'ES-202503-CME'];
const DAYS = 50;
const FILLS_PER_FILE = 400;
const HISTORY_PER_ACCOUNT = 4000;
const DAY_MS = 86_400_000;
const START = Date.UTC(2025, 0, 6, 14, 30);

let seed = 12345;
const random = () => (seed = (seed * 48271) % 2147483647) / 2147483647;

function isoDay(ms: number): string {
  return new Date(ms).toISOString().slice(0, 10);
}

/** Round trips of 1 to 4 contracts, some scaled in and out, each within its file's day. */
function dayLines(dayStart: number): FillLine[] {
  const lines: FillLine[] = [];
  let time = dayStart;
  while (lines.length < FILLS_PER_FILE) {
    const symbol = SYMBOLS[lines.length % 2];
    const qty = 1 + Math.floor(random() * 4);
    const sign = random() < 0.5 ? 1 : -1;
    const price = 20000 + Math.round(random() * 400) / 4;
    lines.push({ symbol, time: (time += 1000), price, qty: sign * qty });
    lines.push({ symbol, time: (time += 30_000), price: price + 1, qty: -sign * qty });
  }
  return lines;
}

const fillsFiles = ACCOUNTS.flatMap((account) =>
  Array.from({ length: DAYS }, (_, d) => {
    const dayStart = START + d * DAY_MS;
    return { name: `Live_${account}_${isoDay(dayStart)}.fills`, text: fillsText(dayLines(dayStart)) };
  }),
);

// Half of the history lies before the fills, so it becomes history trades; the rest is matched as excursions.
const perfFiles = ACCOUNTS.map((account) => ({
  name: `Live_${account}.perf3`,
  bytes: perf3Bytes(
    ...Array.from({ length: HISTORY_PER_ACCOUNT }, (_, i) => {
      const entryTime = START + (i - HISTORY_PER_ACCOUNT / 2) * 600_000;
      return historyRecord({
        symbol: SYMBOLS[i % 2],
        entryTime,
        exitTime: entryTime + 120_000,
        entryPrice: 20000 + i / 4,
        exitPrice: 20001 + i / 4,
        qty: 1 + (i % 3),
        adverse: -1.5,
        favourable: 4,
      });
    }),
  ),
}));

const accounts: AccountSettings[] = [
  { key: 'live/acc01', commission_rt: 1.04, merged_into: null, hidden: 0 },
  { key: 'live/acc02', commission_rt: 0.5, merged_into: 'live/acc01', hidden: 0 },
];

function importFolder() {
  const fills: Fill[] = [];
  const covered = new Set<string>();
  for (const file of fillsFiles) {
    const name = parseFillsName(file.name);
    if (name) covered.add(`${name.account}|${name.day}`);
    for (const fill of parseFills(file.name, file.text)) fills.push(fill);
  }
  const excursions: Excursion[] = [];
  for (const file of perfFiles) for (const record of parsePerf3(file.name, file.bytes)) excursions.push(record);
  const raw = buildRawTrades({ fills, excursions, covered });
  return assembleTrades(raw, excursions, accounts);
}

const sample = importFolder();
if (sample.length === 0 || !sample.some((t) => t.source === 'history') || !sample.some((t) => t.mae !== null)) {
  throw new Error('the generated folder does not exercise history trades and excursions');
}
console.log(`fills ${fillsFiles.length * FILLS_PER_FILE} in ${fillsFiles.length} files, history records ${ACCOUNTS.length * HISTORY_PER_ACCOUNT}, trades ${sample.length}`);

describe('DeepCharts import', () => {
  bench('parse and assemble 100,000 fills and 20,000 history records', importFolder, { iterations: 10, time: 0 });
});
