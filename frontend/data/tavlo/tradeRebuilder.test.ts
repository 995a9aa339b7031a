import { describe, expect, it } from 'vitest';
import type { AccountRow } from '../db/accounts';
import { generateDemo } from '../demo/generator';
import { rulesWith } from '../../testing/fixtures/rules';
import { assembleTrades, buildRawTrades, type ScanRecords } from '../deepcharts/assembly';
import type { Fill, Trade } from '../deepcharts/types';
import { buildAccountList, emptyAccount } from './accountList';
import { defaultAccountLabel } from './accountLabel';
import { TradeRebuilder } from './tradeRebuilder';

const demo = generateDemo('2026-06-01');
const scan: ScanRecords = { fills: demo.fills, excursions: demo.excursions, covered: demo.covered };
const accountKeys = [...new Set(demo.fills.map((f) => f.account))];
const rows: AccountRow[] = [
  { ...emptyAccount(accountKeys[0]!), commission_rt: 1.04 },
  { ...emptyAccount(accountKeys[1]!), merged_into: accountKeys[0]! },
  { ...emptyAccount(accountKeys[2]!), hidden: 2 },
];

const byId = (trades: readonly Trade[]) => [...trades].sort((a, b) => (a.id < b.id ? -1 : a.id > b.id ? 1 : 0));

/** The scan after DeepCharts appended a round trip to the last file of `account`. */
function withAppendedTrip(base: ScanRecords, account: string): ScanRecords {
  const last = base.fills.filter((f) => f.account === account).at(-1)!;
  const trip: Fill[] = [
    { ...last, time: last.time + 60_000, qty: 1 },
    { ...last, time: last.time + 120_000, price: last.price + 3, qty: -1 },
  ];
  return { ...base, fills: [...base.fills, ...trip] };
}

describe('TradeRebuilder', () => {
  it('gives the trades and accounts of a full rebuild, ordered by entry time', () => {
    const { trades, accounts } = new TradeRebuilder().rebuild(scan, rows);
    const raw = buildRawTrades(scan);
    expect(byId(trades)).toEqual(byId(assembleTrades(raw, scan.excursions, rows)));
    expect(trades.every((t, i) => i === 0 || trades[i - 1]!.entryTime <= t.entryTime)).toBe(true);
    expect(accounts).toEqual(buildAccountList(raw, rows, defaultAccountLabel));
  });

  it('builds again only the account whose files changed and ends where a fresh rebuild does', () => {
    const kept = rows.slice(0, 2);
    const rebuilder = new TradeRebuilder();
    const before = rebuilder.rebuild(scan, kept).trades;
    const changed = withAppendedTrip(scan, accountKeys[2]!);
    const after = rebuilder.rebuild(changed, kept).trades;

    expect(after).toEqual(new TradeRebuilder().rebuild(changed, kept).trades);
    expect(after).toHaveLength(before.length + 1);
    const previous = new Map(before.map((t) => [t.id, t]));
    const reused = after.filter((t) => previous.get(t.id) === t);
    expect(reused.length).toBeGreaterThan(0);
    expect(reused).toEqual(after.filter((t) => t.sourceAccount !== accountKeys[2]));
  });

  it('assembles every account again when the rows change', () => {
    const rebuilder = new TradeRebuilder();
    rebuilder.rebuild(scan, rows);
    const unmerged = rows.filter((row) => row.merged_into === null);
    const { trades } = rebuilder.rebuild(scan, unmerged);
    expect(trades).toEqual(new TradeRebuilder().rebuild(scan, unmerged).trades);
    expect(trades.some((t) => t.account === accountKeys[1])).toBe(true);
  });

  it.each<[string, boolean, Partial<AccountRow>]>([
    ['rules', true, { rules: rulesWith({ profitTarget: 3000 }) }],
    ['name, kind and size', true, { display_name: 'Uno', kind: 'funded', size: 50_000 }],
    ['hiding', true, { hidden: 1 }],
    ['commission', false, { commission_rt: 2.5 }],
    ['merge', false, { merged_into: accountKeys[2] }],
    ['removal', false, { hidden: 2 }],
  ])('an edit of the %s keeps the same trades array: %s', (_, kept, change) => {
    const rebuilder = new TradeRebuilder();
    const before = rebuilder.rebuild(scan, rows);
    const edited = [...rows.slice(1), { ...rows[0]!, ...change }];
    const after = rebuilder.rebuild(scan, edited);
    const fresh = new TradeRebuilder().rebuild(scan, edited);

    expect(after.trades === before.trades).toBe(kept);
    expect(after.trades).toEqual(fresh.trades);
    expect(after.accounts).toEqual(fresh.accounts);
  });
});
