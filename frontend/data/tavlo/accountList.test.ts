import { describe, expect, it } from 'vitest';
import type { AccountRow } from '../db/accounts';
import type { RawTrade } from '../deepcharts/types';
import { accountLabeller, defaultAccountLabel } from './accountLabel';
import { buildAccountList, emptyAccount } from './accountList';
import { assembleTrades } from '../deepcharts/assembly';

let clock = Date.UTC(2025, 2, 3, 15);

/** A closed one-lot MNQ trade; trades must be made in entry-time order. */
function trade(account: string, day: string): RawTrade {
  const entryTime = (clock += 600_000);
  return {
    id: `${account}|MNQ-202503-CME|${entryTime}`,
    account,
    symbol: 'MNQ-202503-CME',
    root: 'MNQ',
    side: 'long',
    status: 'closed',
    source: 'fills',
    day,
    entryTime,
    exitTime: entryTime + 60_000,
    qty: 1,
    closedQty: 1,
    entryPrice: 21000,
    exitPrice: 21002,
    points: 2,
    grossPnl: 4,
    fills: [],
  };
}

const row = (key: string, fields: Partial<AccountRow> = {}): AccountRow => ({ ...emptyAccount(key), ...fields });

describe('account labels', () => {
  it.each([
    ['live/acc01', [], 'ACC01 · live'],
    ['live/acc01', [row('live/acc01', { display_name: 'Apex 50k' })], 'Apex 50k'],
    ['live/acc01', [row('live/acc01', { display_name: '' })], 'ACC01 · live'],
    ['sim101', [], 'sim101'],
    ['live/', [], 'live/'],
  ])('labels %s with rows %j as %s', (key, rows, label) => {
    expect(accountLabeller(rows)(key)).toBe(label);
  });

  it('labels by the default when no row names the account', () => {
    expect(defaultAccountLabel('rithmic/apex-1_b')).toBe('APEX-1_B · rithmic');
  });
});

describe('buildAccountList', () => {
  it('is empty without rows and trades', () => {
    expect(buildAccountList([], [], defaultAccountLabel)).toEqual([]);
  });

  it('puts the latest last day first, equal days in order of first trade, accounts without trades last', () => {
    const raw = [
      trade('live/b', '2025-03-03'),
      trade('live/a', '2025-03-03'),
      trade('live/c', '2025-03-04'),
      trade('live/b', '2025-03-05'),
      trade('live/a', '2025-03-05'),
    ];
    const rows = [row('live/idle2'), row('live/a', { kind: 'funded' }), row('live/idle1')];
    const accounts = buildAccountList(raw, rows, defaultAccountLabel);
    expect(accounts.map((a) => [a.key, a.tradeCount, a.firstDay, a.lastDay])).toEqual([
      ['live/b', 2, '2025-03-03', '2025-03-05'],
      ['live/a', 2, '2025-03-03', '2025-03-05'],
      ['live/c', 1, '2025-03-04', '2025-03-04'],
      ['live/idle2', 0, null, null],
      ['live/idle1', 0, null, null],
    ]);
    expect(accounts[1]).toMatchObject({ kind: 'funded', label: 'A · live', rules: null });
    expect(accounts[0]).toEqual({
      ...emptyAccount('live/b'),
      label: 'B · live',
      tradeCount: 2,
      firstDay: '2025-03-03',
      lastDay: '2025-03-05',
    });
  });

  it('counts merged and removed accounts under their own files while the trades follow the merge', () => {
    const raw = [trade('live/a', '2025-03-03'), trade('live/b', '2025-03-04'), trade('live/gone', '2025-03-05')];
    const rows = [row('live/a', { merged_into: 'live/b' }), row('live/gone', { hidden: 2 })];
    const trades = assembleTrades(raw, [], rows);
    const accounts = buildAccountList(raw, rows, defaultAccountLabel);
    expect(trades.map((t) => [t.account, t.sourceAccount])).toEqual([
      ['live/b', 'live/a'],
      ['live/b', 'live/b'],
    ]);
    expect(accounts.map((a) => [a.key, a.tradeCount, a.merged_into, a.hidden])).toEqual([
      ['live/gone', 1, null, 2],
      ['live/b', 1, null, 0],
      ['live/a', 1, 'live/b', 0],
    ]);
  });
});
