// Test helper, never imported by the app: DeepCharts execution files for several accounts, days and roots.
import { fillsText, type FillLine } from '../../testing/fixtures/deepcharts';

export const FIXTURE_ROOTS: Record<string, [symbol: string, price: number, tick: number]> = {
  MNQ: ['MNQ-202503-CME', 21000, 0.25],
  MES: ['MES-202503-CME', 5800, 0.25],
  ES: ['ES-202503-CME', 5800, 0.25],
  NQ: ['NQ-202503-CME', 21000, 0.25],
  CL: ['CL-202504-NYMEX', 70, 0.01],
  GC: ['GC-202504-COMEX', 2900, 0.1],
  M2K: ['M2K-202503-CME', 2100, 0.1],
  YM: ['YM-202503-CBOT', 43000, 1],
  RTY: ['RTY-202503-CME', 2100, 0.1],
};

export interface FixtureTrade {
  /** The trade's id as the app builds it. */
  id: string;
  account: string;
  root: string;
  entryTime: number;
}

export interface FixtureFolder {
  /** File name to `.fills` text. */
  files: Map<string, string>;
  trades: FixtureTrade[];
}

const MINUTE = 60_000;

/**
 * `perDay` closed round trips a day for `days` weekdays from 2025-03-03 on each account file prefix
 * ("Connection_Account"), cycling through `roots`, longs and shorts, winners and losers; `openOn` (an account
 * prefix) gets one more buy that is never sold on the last day.
 */
export function fixtureFolder(
  accounts: readonly string[],
  days: number,
  perDay: number,
  roots = Object.keys(FIXTURE_ROOTS),
  openOn?: string,
): FixtureFolder {
  const files = new Map<string, string>();
  const trades: FixtureTrade[] = [];
  let n = 0;
  for (const [a, prefix] of accounts.entries()) {
    const key = prefix.replace('_', '/').toLowerCase();
    for (let d = 0; d < days; d++) {
      const date = new Date(Date.UTC(2025, 2, 3 + d + 2 * Math.floor(d / 5)));
      const day = date.toISOString().slice(0, 10);
      const lines: FillLine[] = [];
      for (let i = 0; i < perDay; i++, n++) {
        const root = roots[n % roots.length]!;
        const [symbol, price, tick] = FIXTURE_ROOTS[root]!;
        const time = date.getTime() + 14.5 * 60 * MINUTE + a * 7_000 + i * 2 * MINUTE;
        const qty = 1 + (n % 3);
        const side = n % 4 === 1 ? -1 : 1;
        const move = ((n * 7) % 13) - 5;
        lines.push(
          { symbol, time, price, qty: side * qty },
          { symbol, time: time + MINUTE, price: price + move * 4 * tick, qty: -side * qty },
        );
        trades.push({ id: `${key}|${symbol}|${time}`, account: key, root, entryTime: time });
      }
      if (openOn === prefix && d === days - 1) {
        const [symbol, price] = FIXTURE_ROOTS.MNQ!;
        const time = date.getTime() + 20 * 60 * MINUTE;
        lines.push({ symbol, time, price, qty: 2 }, { symbol, time: time + MINUTE, price: price + 5, qty: -1 });
        trades.push({ id: `${key}|${symbol}|${time}`, account: key, root: 'MNQ', entryTime: time });
      }
      files.set(`${prefix}_${day}.fills`, fillsText(lines));
    }
  }
  return { files, trades };
}
