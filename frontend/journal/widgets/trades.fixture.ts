// Test helper: closed trades of one day with just the fields the journal widgets read.
import type { Trade } from '../../data/deepcharts/types';

export function trade(id: string, fields: Partial<Trade> = {}): Trade {
  const entryTime = fields.entryTime ?? new Date(2024, 2, 11, 9, 30).getTime();
  return {
    id,
    account: 'rithmic/acc01',
    sourceAccount: 'rithmic/acc01',
    symbol: 'NQH4',
    root: 'NQ',
    side: 'long',
    status: 'closed',
    source: 'fills',
    day: '2024-03-11',
    entryTime,
    exitTime: entryTime + 60_000,
    qty: 1,
    closedQty: 1,
    entryPrice: 18_000,
    exitPrice: 18_010,
    points: 10,
    grossPnl: 200,
    fills: [],
    commission: 0,
    netPnl: 200,
    mae: null,
    mfe: null,
    maeUsd: null,
    mfeUsd: null,
    ...fields,
  };
}
