import { parseFillsName } from '../deepcharts/fileNames';
import type { ScanRecords } from '../deepcharts/assembly';
import type { Excursion, Fill } from '../deepcharts/types';
import type { ScanCache } from './scanFolder';

/** The history folder "Trading Account": "missing" also before anything is known. */
export type HistoryState = 'ok' | 'denied' | 'missing';

/** One report of a watcher: the records of every remembered file, file by file in the order first seen. */
export interface FolderScan extends ScanRecords {
  history: HistoryState;
}

export const emptyScan: FolderScan = { fills: [], excursions: [], covered: new Set(), history: 'missing' };

function recordsOf<T>(cache: ScanCache<T>): T[] {
  const records: T[] = [];
  for (const entry of cache.values()) for (const item of entry.items) records.push(item);
  return records;
}

export function buildFolderScan(
  fills: ScanCache<Fill>,
  perf: ScanCache<Excursion>,
  history: HistoryState,
): FolderScan {
  const covered = new Set<string>();
  // An execution file covers its account-day whatever it holds, even when it is empty.
  for (const name of fills.keys()) {
    const parsed = parseFillsName(name);
    if (parsed) covered.add(`${parsed.account}|${parsed.day}`);
  }
  return { fills: recordsOf(fills), excursions: recordsOf(perf), covered, history };
}
