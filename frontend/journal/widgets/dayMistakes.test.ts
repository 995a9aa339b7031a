import { describe, expect, it, vi } from 'vitest';
import type { Mistake } from '../../data/journal/types';
import { automaticMoves, mistakeCost, moveDayMistake, movedIdealPnl } from './dayMistakes';
import { trade } from '../../testing/fixtures/journalTrades';

const dayMistake = (ideal_pnl: number | null, fields: Partial<Mistake> = {}): Mistake => ({
  day: '2024-03-11',
  account: 'rithmic/acc01',
  trade: null,
  ideal_pnl,
  ...fields,
});

describe('mistakeCost', () => {
  it.each([
    [-200, -50, -150],
    [-200, -250, 50],
    [-200, -200, 0],
    [10.1, 10.3, -0.2],
  ])('of a trade of %s with %s without the mistake is %s', (net, ideal, cost) => {
    expect(mistakeCost(net, ideal)).toBe(cost);
  });
});

describe('movedIdealPnl', () => {
  const chosen = trade('a', { netPnl: -40 });
  const other = trade('b', { netPnl: 120 });

  it.each<[string, number | null, number | null]>([
    ['takes off what the other trades made', 300, 180],
    ['keeps a missing amount missing', null, null],
    ['rounds to cents, halves up', 120.125, 0.13],
    ['rounds a negative half up too', 119.875, -0.12],
  ])('%s', (_, ideal, expected) => {
    expect(movedIdealPnl(dayMistake(ideal), chosen, [chosen, other])).toBe(expected);
  });

  it('counts a trade without a result as 0', () => {
    expect(movedIdealPnl(dayMistake(300), chosen, [chosen, trade('c', { netPnl: null })])).toBe(300);
  });

  it('gives a lone trade the day amount in cents', () => {
    expect(movedIdealPnl(dayMistake(99.999), chosen, [chosen])).toBe(100);
  });
});

describe('moveDayMistake', () => {
  it('stores the trade mistake first, then deletes the day mistake', async () => {
    const setMistake = vi.fn(async () => undefined);
    const chosen = trade('rithmic/acc01|NQH4|1', { netPnl: 50 });
    await moveDayMistake(dayMistake(300), chosen, [chosen, trade('b', { netPnl: 120 })], setMistake);
    expect(setMistake.mock.calls).toEqual([
      [
        { day: '2024-03-11', account: 'rithmic/acc01', trade: 'rithmic/acc01|NQH4|1', ideal_pnl: 180 },
        { ideal_pnl: 180 },
      ],
      [dayMistake(300), null],
    ]);
  });
});

describe('automaticMoves', () => {
  const trades = [
    trade('one', { day: '2024-03-11' }),
    trade('two-a', { day: '2024-03-12' }),
    trade('two-b', { day: '2024-03-12' }),
    trade('open', { day: '2024-03-13', status: 'open', netPnl: 0 }),
    trade('unpriced', { day: '2024-03-14', netPnl: null }),
    trade('priced', { day: '2024-03-14' }),
    trade('other-account', { day: '2024-03-15', account: 'rithmic/acc02' }),
  ];

  it.each<[string, Mistake, string | null]>([
    ['moves the mistake of a day with one closed trade', dayMistake(300), 'one'],
    ['leaves a day with two closed trades', dayMistake(300, { day: '2024-03-12' }), null],
    ['leaves a day with only open trades', dayMistake(300, { day: '2024-03-13' }), null],
    ['ignores a trade without a result', dayMistake(300, { day: '2024-03-14' }), 'priced'],
    ["looks only at the mistake's account", dayMistake(300, { day: '2024-03-15' }), null],
    ['leaves a day without trades', dayMistake(300, { day: '2024-03-16' }), null],
    ['leaves trade mistakes alone', dayMistake(300, { trade: 'rithmic/acc01|NQH4|9' }), null],
  ])('%s', (_, mistake, tradeId) => {
    expect(automaticMoves(trades, [mistake]).map((move) => move.trade.id)).toEqual(tradeId ? [tradeId] : []);
  });

  it('keeps the order of the mistakes', () => {
    const mistakes = [dayMistake(1, { day: '2024-03-14' }), dayMistake(2)];
    expect(automaticMoves(trades, mistakes).map((move) => move.mistake.ideal_pnl)).toEqual([1, 2]);
  });
});
