import type { Trade } from '../../data/deepcharts/types';
import type { Account } from '../../data/tavlo';
import { emptyAccount } from '../../data/tavlo/accountList';

let next = 0;

/** A closed MNQ trade of account "c/a" on 2 March 2026; `over` changes what the case needs. */
export function trade(over: Partial<Trade> = {}): Trade {
  next += 1;
  const day = over.day ?? '2026-03-02';
  const entryTime = Date.parse(`${day}T15:00:00Z`) + next * 60_000;
  return {
    id: `c/a|MNQH6|${entryTime}`,
    account: 'c/a',
    sourceAccount: 'c/a',
    symbol: 'MNQH6',
    root: 'MNQ',
    side: 'long',
    status: 'closed',
    source: 'fills',
    day,
    entryTime,
    exitTime: entryTime + 300_000,
    qty: 1,
    closedQty: 1,
    entryPrice: 20_000,
    exitPrice: 20_010,
    points: 10,
    grossPnl: 20,
    fills: [],
    commission: 0,
    netPnl: 20,
    mae: null,
    mfe: null,
    maeUsd: null,
    mfeUsd: null,
    ...over,
  };
}

export function account(key: string, over: Partial<Account> = {}): Account {
  return {
    ...emptyAccount(key),
    label: key,
    tradeCount: 0,
    firstDay: null,
    lastDay: null,
    ...over,
  };
}
