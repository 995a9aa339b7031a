import type { Excursion, Fill } from '../deepcharts/types';
import { DEMO_CONNECTION } from './accounts';
import type { DemoTrade } from './generator';
import { quarter } from './random';

const MINUTE_MS = 60_000;

/** The executions, history records and covered account-days that the demo trades leave behind. */
export function demoRecords(trades: readonly DemoTrade[]): {
  fills: Fill[];
  excursions: Excursion[];
  covered: Set<string>;
} {
  const fills: Fill[] = [];
  const excursions: Excursion[] = [];
  const covered = new Set<string>();

  for (const trade of trades) {
    const { day, symbol, root, side, entryTime, exitTime, entryPrice, points, stop } = trade;
    const d = side === 'long' ? 1 : -1;
    const exit = entryPrice + d * points;

    for (const { account, contracts } of trade.fills) {
      const fill = (time: number, price: number, qty: number): Fill => ({
        connection: DEMO_CONNECTION,
        accountName: account.slice(account.indexOf('/') + 1).toUpperCase(),
        day,
        account,
        symbol,
        root,
        time,
        price,
        qty,
      });
      fills.push(fill(entryTime, entryPrice, d * contracts));
      // Some winners scale out in two parts whose average still lands close to the whole move.
      if (contracts > 1 && points > 0 && Math.floor(entryTime / 1_000) % 3 === 0) {
        const h = Math.floor(contracts / 2);
        fills.push(
          fill(exitTime - MINUTE_MS, entryPrice + d * quarter(points * 0.6), -d * h),
          fill(exitTime, exit + d * quarter((points * 0.4 * h) / (contracts - h)), -d * (contracts - h)),
        );
      } else {
        fills.push(fill(exitTime, exit, -d * contracts));
      }

      covered.add(`${account}|${day}`);

      const a = Math.abs(points);
      const winner = points > 0;
      excursions.push({
        account,
        symbol,
        side,
        qty: contracts,
        entryTime,
        entryPrice,
        exitTime,
        exitPrice: exit,
        mae: winner ? quarter(stop * ((entryTime % 7) / 10)) : quarter(a + (entryTime % 5) / 2),
        mfe: winner ? quarter(points * (1 + (entryTime % 4) / 10)) : quarter(a * ((entryTime % 9) / 12)),
      });
    }
  }
  return { fills, excursions, covered };
}
