// Test helper, never imported by the app: a DeepCharts folder in a fresh temporary directory.
import { mkdirSync, mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fillsText, historyRecord, perf3Bytes } from '../../testing/fixtures/deepcharts';

export interface DeepchartsFolder {
  /** The folder the user picks ("Deepchart"). */
  root: string;
  fillsDir: string;
  historyDir: string;
}

/** "Deepchart" with "Hist Fills" and, unless told otherwise, "Trading Account". */
export function makeDeepchartsFolder({ history = true } = {}): DeepchartsFolder {
  const root = join(mkdtempSync(join(tmpdir(), 'tavlo-dc-')), 'Deepchart');
  const fillsDir = join(root, 'Hist Fills');
  const historyDir = join(root, 'Trading Account');
  mkdirSync(fillsDir, { recursive: true });
  if (history) mkdirSync(historyDir);
  return { root, fillsDir, historyDir };
}

const MINUTE = 60_000;

/** A round trip of one MNQ contract per minute from `start`, `count` of them, as `.fills` text. */
export function roundTrips(start: number, count: number, price = 21000): string {
  const lines = [];
  for (let i = 0; i < count; i++) {
    const at = start + 2 * i * MINUTE;
    lines.push({ time: at, price, qty: 1 }, { time: at + MINUTE, price: price + 2, qty: -1 });
  }
  return fillsText(lines);
}

export function writeFills(dir: string, name: string, text: string): string {
  const path = join(dir, name);
  writeFileSync(path, text);
  return path;
}

/** A `.perf3` file with one record per entry time. */
export function writeHistory(dir: string, name: string, entryTimes: number[]): string {
  const path = join(dir, name);
  writeFileSync(
    path,
    perf3Bytes(...entryTimes.map((entryTime) => historyRecord({ entryTime, exitTime: entryTime + MINUTE }))),
  );
  return path;
}
