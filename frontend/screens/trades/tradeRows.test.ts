import { describe, expect, it } from 'vitest';
import type { Trade } from '../../data/deepcharts/types';
import { accountOptions, shownTrades, tradeCountText, type ListedAccount, type TradeFilters } from './tradeRows';
import { visibleRange } from './visibleRange';

const account = (key: string, hidden: 0 | 1 | 2 = 0, merged_into: string | null = null): ListedAccount => ({
  key,
  label: key.toUpperCase(),
  hidden,
  merged_into,
});

// b is merged into a (its trades already carry a), h is hidden.
const accounts = [account('a'), account('b', 0, 'a'), account('c'), account('h', 1)];

const trade = (id: string, acc: string, root: string, entryTime: number, status: 'open' | 'closed' = 'closed') =>
  ({ id, account: acc, root, entryTime, status }) as Trade;

const trades = [
  trade('a1', 'a', 'MNQ', 100),
  trade('b1', 'a', 'MES', 300),
  trade('c1', 'c', 'MNQ', 200, 'open'),
  trade('h1', 'h', 'MNQ', 400),
  trade('c2', 'c', 'ES', 300),
];
const roots = ['ES', 'MES', 'MNQ'];

const ids = (filters: Partial<TradeFilters>) =>
  shownTrades(trades, accounts, roots, { accounts: [], assets: [], status: 'all', ...filters }).map((t) => t.id);

describe('trades page rows', () => {
  it('offers the accounts that are neither merged nor hidden, in order', () => {
    expect(accountOptions(accounts)).toEqual([
      { value: 'a', label: 'A' },
      { value: 'c', label: 'C' },
    ]);
  });

  it.each<[string, Partial<TradeFilters>, string[]]>([
    ['every visible account, newest first, equal times in provider order', {}, ['b1', 'c2', 'c1', 'a1']],
    ['a merged account under the account it joins', { accounts: ['a'] }, ['b1', 'a1']],
    ['several accounts', { accounts: ['c', 'a'] }, ['b1', 'c2', 'c1', 'a1']],
    ['a hidden account never, even when chosen', { accounts: ['h'] }, ['b1', 'c2', 'c1', 'a1']],
    ['a stored merged account ignored beside an offered one', { accounts: ['b', 'c'] }, ['c2', 'c1']],
    ['open trades', { status: 'open' }, ['c1']],
    ['closed trades', { status: 'closed' }, ['b1', 'c2', 'a1']],
    ['chosen roots', { assets: ['MNQ', 'ES'] }, ['c2', 'c1', 'a1']],
    ['a root no longer traded ignored', { assets: ['CL'] }, ['b1', 'c2', 'c1', 'a1']],
    ['all filters together', { accounts: ['c'], assets: ['MNQ'], status: 'closed' }, []],
  ])('shows %s', (_case, filters, expected) => {
    expect(ids(filters)).toEqual(expected);
  });

  it('lists trades given oldest first newest first, equal times in the given order', () => {
    const sorted = [
      trade('x', 'a', 'MNQ', 100),
      trade('y', 'c', 'MNQ', 300),
      trade('z', 'a', 'ES', 300),
      trade('w', 'c', 'ES', 400),
    ];
    const shown = shownTrades(sorted, accounts, roots, { accounts: [], assets: [], status: 'all' });
    expect(shown.map((t) => t.id)).toEqual(['w', 'y', 'z', 'x']);
  });

  it.each([
    [0, '0 trades'],
    [1, '1 trade'],
    [2, '2 trades'],
    [20000, '20000 trades'],
  ])('counts %i as %j', (count, text) => {
    expect(tradeCountText(count)).toBe(text);
  });
});

describe('visibleRange', () => {
  it.each([
    // scrollTop, viewport, count → start, end, padTop, padBottom (rows of 10, overscan 2)
    [0, 50, 100, 0, 8, 0, 920],
    [500, 50, 100, 48, 58, 480, 420],
    [995, 50, 100, 97, 100, 970, 0],
    [5000, 50, 100, 100, 100, 1000, 0],
    [0, 50, 3, 0, 3, 0, 0],
    [0, 50, 0, 0, 0, 0, 0],
    [-20, 50, 100, 0, 8, 0, 920],
  ])(
    'at %i in a %i px view of %i rows renders [%i, %i) with pads %i and %i',
    (top, height, count, start, end, padTop, padBottom) => {
      expect(visibleRange(top, height, 10, count, 2)).toEqual({ start, end, padTop, padBottom });
    },
  );
});
