import { describe, expect, it } from 'vitest';
import type { Mistake } from '../../data/journal/types';
import type { ListedAccount } from '../../screens/trades/tradeRows';
import { trade } from '../../testing/fixtures/journalTrades';
import {
  accountsInForce,
  activeTab,
  DAY_TAB,
  journalDays,
  mistakeDays,
  NO_TAB_CHOICE,
  shownDay,
  winRate,
  type DayListInput,
  type JournalDay,
} from './journalDays';

const TUESDAY = new Date(2024, 2, 12, 10, 0);
const SATURDAY = new Date(2024, 2, 16, 10, 0);

const account = (key: string, hidden: 0 | 1 | 2 = 0, merged_into: string | null = null): ListedAccount => ({
  key,
  label: key,
  hidden,
  merged_into,
});
const ACCOUNTS = [
  account('rithmic/acc01'),
  account('rithmic/acc02'),
  account('rithmic/old', 1),
  account('rithmic/into', 0, 'rithmic/acc01'),
];

const TRADES = [
  trade('a', { day: '2024-03-08', netPnl: 100 }),
  trade('b', { day: '2024-03-11', netPnl: -40, account: 'rithmic/acc02', root: 'ES' }),
  trade('c', { day: '2024-03-11', netPnl: 25 }),
  trade('d', { day: '2024-03-07', netPnl: 500, account: 'rithmic/old' }),
];

const input = (change: Partial<DayListInput> = {}): DayListInput => ({
  trades: TRADES,
  accounts: ACCOUNTS,
  roots: ['ES', 'NQ'],
  noteDays: ['2024-03-05'],
  filters: { accounts: [], assets: [] },
  now: TUESDAY,
  ...change,
});

/** "day trades net" per entry, newest first. */
const summary = (days: JournalDay[]) => days.map((d) => `${d.day} ${d.trades.map((t) => t.id).join('')} ${d.net}`);

describe('journalDays', () => {
  it.each([
    [
      'a weekday lists today without trades, then every trading and note day',
      input(),
      ['2024-03-12  0', '2024-03-11 bc -15', '2024-03-08 a 100', '2024-03-05  0'],
    ],
    ['a weekend with nothing lists nothing', input({ trades: [], noteDays: [], now: SATURDAY }), []],
    [
      'a weekend does not add today',
      input({ now: SATURDAY }),
      ['2024-03-11 bc -15', '2024-03-08 a 100', '2024-03-05  0'],
    ],
    [
      'an account filter drops note-only days and keeps today',
      input({ filters: { accounts: ['rithmic/acc02'], assets: [] } }),
      ['2024-03-12  0', '2024-03-11 b -40'],
    ],
    [
      'an asset filter drops note-only days and keeps today',
      input({ filters: { accounts: [], assets: ['NQ'] } }),
      ['2024-03-12  0', '2024-03-11 c 25', '2024-03-08 a 100'],
    ],
    [
      'stale keys (an account merged, hidden or gone; a root no trade has) filter nothing',
      input({ filters: { accounts: ['rithmic/into', 'rithmic/old', 'rithmic/gone'], assets: ['CL'] } }),
      ['2024-03-12  0', '2024-03-11 bc -15', '2024-03-08 a 100', '2024-03-05  0'],
    ],
    [
      'a trading day ahead of the local date comes first',
      input({ trades: [trade('e', { day: '2024-03-13' })], noteDays: [] }),
      ['2024-03-13 e 200', '2024-03-12  0'],
    ],
  ])('%s', (_case, given, expected) => {
    expect(summary(journalDays(given))).toEqual(expected);
  });

  it('skips the trades of hidden accounts even when the filter names them', () => {
    const days = journalDays(input({ filters: { accounts: ['rithmic/old'], assets: [] } }));
    expect(days.flatMap((d) => d.trades).some((t) => t.id === 'd')).toBe(false);
  });

  it('counts open trades apart and a closed trade without a result as a loss of 0', () => {
    const trades = [
      trade('win', { netPnl: 120 }),
      trade('unknown', { netPnl: null, root: 'ZZ' }),
      trade('open', { status: 'open', netPnl: null, exitTime: null }),
    ];
    const day = journalDays(input({ trades, noteDays: [], now: SATURDAY }))[0]!;
    expect({ trades: day.trades.length, open: day.open, wins: day.wins, net: day.net, rate: winRate(day) }).toEqual({
      trades: 3,
      open: 1,
      wins: 1,
      net: 120,
      rate: 50,
    });
    expect(winRate({ ...day, trades: [trades[2]!], open: 1, wins: 0 })).toBe(0);
  });
});

describe('mistakeDays', () => {
  const mistakes: Mistake[] = [
    { day: '2024-03-11', account: 'rithmic/acc01', trade: 'acc01|NQH4|1', ideal_pnl: null },
    { day: '2024-03-08', account: 'rithmic/acc02', trade: null, ideal_pnl: 10 },
  ];
  it.each([
    [[], ['2024-03-11', '2024-03-08']],
    [['rithmic/acc01'], ['2024-03-11']],
    [['rithmic/gone'], ['2024-03-11', '2024-03-08']],
  ])('with the account filter %j marks %j', (chosen, expected) => {
    expect([...mistakeDays(mistakes, accountsInForce(ACCOUNTS, chosen))]).toEqual(expected);
  });
});

describe('shown day and tab', () => {
  const days = journalDays(input());
  const monday = days.find((d) => d.day === '2024-03-11')!;

  it.each([
    ['2024-03-08', '2024-03-08'],
    [null, '2024-03-12'],
    ['2024-03-01', '2024-03-12'],
  ])('selecting %s shows %s', (selected, expected) => expect(shownDay(days, selected, TUESDAY).day).toBe(expected));

  it('shows an empty today when nothing is listed', () => {
    expect(shownDay([], '2024-03-08', SATURDAY)).toEqual({ day: '2024-03-16', trades: [], net: 0, wins: 0, open: 0 });
  });

  it.each([
    ['nothing chosen yet', NO_TAB_CHOICE, DAY_TAB],
    ["a trade's tab of the shown day", { day: '2024-03-11', tab: 'c' }, 'c'],
    ['a tab chosen on another day', { day: '2024-03-08', tab: 'a' }, DAY_TAB],
    ['a trade that left the day', { day: '2024-03-11', tab: 'a' }, DAY_TAB],
  ])('%s opens %s', (_case, choice, expected) => expect(activeTab(choice, monday)).toBe(expected));
});
