import { describe, expect, it } from 'vitest';
import { groupByDay } from '../../data/news/filters';
import type { NewsEvent } from '../../data/news/types';
import { chosenAccount, currencyOptions, dayResults, eventsOfWeek } from './pageData';

describe('dayResults', () => {
  const accounts = [
    { key: 'A', hidden: 0 as const },
    { key: 'B', hidden: 0 as const },
    { key: 'H1', hidden: 1 as const },
    { key: 'H2', hidden: 2 as const },
  ];
  const trades = [
    { status: 'closed' as const, netPnl: 100, account: 'A', day: '2025-03-14' },
    { status: 'closed' as const, netPnl: -40, account: 'B', day: '2025-03-14' },
    { status: 'closed' as const, netPnl: 25, account: 'A', day: '2025-03-17' },
    { status: 'open' as const, netPnl: 999, account: 'A', day: '2025-03-17' },
    { status: 'closed' as const, netPnl: null, account: 'A', day: '2025-03-18' },
    { status: 'closed' as const, netPnl: 500, account: 'H1', day: '2025-03-18' },
    { status: 'closed' as const, netPnl: 500, account: 'H2', day: '2025-03-19' },
  ];

  it.each([
    ['all visible accounts', null, { '2025-03-14': 60, '2025-03-17': 25 }],
    ['one account', 'B', { '2025-03-14': -40 }],
    ['a hidden account still gives nothing', 'H1', {}],
  ])('sums closed results per day for %s', (_, account, expected) => {
    expect(Object.fromEntries(dayResults(trades, accounts, account))).toEqual(expected);
  });
});

describe('filter options', () => {
  it('offers USD and every stored currency once, in code-unit order', () => {
    expect(
      currencyOptions([{ currency: 'JPY' }, { currency: 'EUR' }, { currency: 'JPY' }, { currency: 'CAD' }]),
    ).toEqual(['CAD', 'EUR', 'JPY', 'USD']);
    expect(currencyOptions([])).toEqual(['USD']);
  });

  it.each([
    ['an offered account', 'A', 'A'],
    ['an account merged or hidden since', 'GONE', null],
    ['nothing stored', null, null],
    ['a hand-edited value', 42, null],
  ])('the chosen account for %s', (_, stored, expected) => {
    expect(chosenAccount(stored, [{ value: 'A', label: 'Cuenta A' }])).toBe(expected);
  });
});

describe('eventsOfWeek', () => {
  const at = (title: string, iso: string, all_day: 0 | 1 = 0, currency = 'USD') =>
    ({ title, currency, time: Date.parse(iso), all_day }) as NewsEvent;
  const days = ['2025-03-10', '2025-03-11', '2025-03-12', '2025-03-13', '2025-03-14', '2025-03-15', '2025-03-16'];

  it('lists the relevant events under their news day by time, an evening Chicago release under the next day', () => {
    const events = [
      at('Tue 18:30 Chicago', '2025-03-11T18:30:00-05:00'),
      at('Tue 08:30 Chicago', '2025-03-11T08:30:00-05:00'),
      at('Filtered out', '2025-03-11T09:00:00-05:00', 0, 'EUR'),
      at('Holiday at US midnight', '2025-03-14T00:00:00-04:00', 1),
      at('Next Monday', '2025-03-17T08:30:00-05:00'),
    ];
    const week = eventsOfWeek(days, groupByDay(events), (e) => e.currency === 'USD');
    const titles = Object.fromEntries(week.map(({ day, events: list }) => [day, list.map((e) => e.title)]));
    expect(titles).toEqual({
      '2025-03-10': [],
      '2025-03-11': ['Tue 08:30 Chicago'],
      '2025-03-12': ['Tue 18:30 Chicago'],
      '2025-03-13': [],
      '2025-03-14': ['Holiday at US midnight'],
      '2025-03-15': [],
      '2025-03-16': [],
    });
  });
});
