import { describe, expect, it } from 'vitest';
import { accountTexts } from './accountTexts';
import { balanceLinePoints } from './balanceLine';
import { effectiveFormat, formatCardAmount } from './cardAmount';
import type { AccountCardData, AmountFormat, DayTradeRow } from './cardTypes';
import { dayListRows } from './dayList';
import { monthCells } from './monthCells';
import { excursionTexts } from './tradeStats';

const usd: AmountFormat = { mode: 'usd', size: null };
const pct: AmountFormat = { mode: 'pct', size: 50_000 };
const hidden: AmountFormat = { mode: 'hidden', size: 50_000 };

describe('formatCardAmount', () => {
  it.each([
    [-1234.5, usd, true, '−$1235'],
    [12_345.4, usd, true, '+$12.345'],
    [250, usd, false, '$250'],
    [0, usd, true, '$0'],
    [-1234.5, pct, true, '−2,47%'],
    [150, pct, true, '+0,30%'],
    [150, pct, false, '0,30%'],
    [150, { mode: 'pct', size: null }, true, '+$150'],
    [150, hidden, false, '+ •••'],
    [-3, hidden, true, '− •••'],
    [0, hidden, true, '•••'],
  ] as const)('writes %s as %s (showPlus %s) → %s', (value, format, showPlus, text) => {
    expect(formatCardAmount(value, format, showPlus)).toBe(text);
  });

  it('shows dollars when "%" is chosen and the size goes away', () => {
    expect(effectiveFormat({ mode: 'pct', size: null }).mode).toBe('usd');
    expect(effectiveFormat(pct)).toBe(pct);
  });
});

describe('monthCells', () => {
  const leadingBlanks = (cells: Array<number | null>) => cells.findIndex((cell) => cell !== null);
  it.each([
    ['a month starting on Sunday (June 2025)', 2025, 5, 6, 6],
    ['a non-leap February starting on Monday (February 2027)', 2027, 1, 0, 4],
    ['a 31-day month starting on Saturday (March 2025)', 2025, 2, 5, 6],
    ['a month starting on Wednesday (October 2025)', 2025, 9, 2, 5],
  ])('%s has %i leading blanks and %i rows', (_, year, month, blanks, rows) => {
    const cells = monthCells(year, month);
    expect(leadingBlanks(cells)).toBe(blanks);
    expect(cells.length).toBe(rows * 7);
    expect(cells.filter((cell) => cell !== null)).toEqual(
      Array.from({ length: new Date(year, month + 1, 0).getDate() }, (_, i) => i + 1),
    );
  });
});

describe('dayListRows', () => {
  const trades = (n: number): DayTradeRow[] =>
    Array.from({ length: n }, (_, i) => ({
      time: `09:${String(i).padStart(2, '0')}`,
      symbol: 'NQ',
      side: 'long',
      net: i,
    }));
  it.each([
    [1, 0, 0],
    [2, 2, 0],
    [6, 6, 0],
    [8, 6, 2],
  ])('a day with %i trades lists %i rows and says "y %i más"', (count, rows, more) => {
    const list = dayListRows(trades(count));
    expect(list.rows.length).toBe(rows);
    expect(list.more).toBe(more);
    expect(list.rows.map((row) => row.net)).toEqual(
      trades(count)
        .slice(0, rows)
        .map((row) => row.net),
    );
  });
});

describe('excursionTexts', () => {
  it.each([
    [null, null, null],
    [12.5, null, { mfe: '12,5 pts', mae: '—' }],
    [null, 3, { mfe: '—', mae: '3 pts' }],
    [0, 4.25, { mfe: '0 pts', mae: '4,25 pts' }],
  ])('MFE %s and MAE %s give %j', (mfe, mae, texts) => {
    expect(excursionTexts(mfe, mae)).toEqual(texts);
  });
});

describe('accountTexts', () => {
  const account: AccountCardData = {
    name: 'Apex 50K',
    badges: ['Evaluación'],
    balance: 51_000,
    pnl: 1000,
    bar: { pct: 60.4, left: 'Umbral $48.000,00', right: 'Payout 1: $54.000,00', color: 'up' },
    rows: [
      { label: 'Hasta el drawdown', value: '$3000,00', money: true, tone: 'down', note: 'umbral fijo' },
      { label: 'Hasta el objetivo', value: 'Conseguido', money: false, tone: 'up' },
      { label: 'Payout 1', value: '60 %', money: false },
    ],
    history: [50_000, 51_000],
  };

  it('shows every amount in dollars without decimals when not hidden', () => {
    expect(accountTexts(account, false)).toEqual({
      balance: '$51.000',
      pnl: '+$1000',
      bar: { left: 'Umbral $48.000,00', middle: '60 %', right: 'Payout 1: $54.000,00' },
      rows: [
        { value: '$3000,00', note: 'umbral fijo' },
        { value: 'Conseguido', note: null },
        { value: '60 %', note: null },
      ],
    });
  });

  it('hides the amounts but keeps the words when hidden', () => {
    expect(accountTexts(account, true)).toEqual({
      balance: '•••',
      pnl: '+ •••',
      bar: { left: 'Umbral •••', middle: '60 %', right: 'Payout •••: •••' },
      rows: [
        { value: '•••', note: null },
        { value: 'Conseguido', note: null },
        { value: '60 %', note: null },
      ],
    });
  });
});

describe('balanceLinePoints', () => {
  it.each([
    [[50_000], null],
    [[50_000, 50_000, 50_000], '0.0,200.0 468.0,200.0 936.0,200.0'],
    [[100, 300, 200], '0.0,200.0 468.0,10.0 936.0,105.0'],
  ])('draws %j as %s', (history, points) => {
    expect(balanceLinePoints(history)).toBe(points);
  });
});
