// Accounts of the status-list browser test: one of each situation a card can be in, with a few weeks of trades.
import type { Trade } from '../../data/deepcharts/types';
import { tradeMistakeKey } from '../../data/journal/refs';
import type { Mistake } from '../../data/journal/types';
import { localDay } from '../../data/format/localDay';
import { addDays } from '../../data/rules/dates';
import { rulesWith } from '../../data/rules/fixtures';
import type { AccountRules } from '../../data/rules/types';
import type { Account } from '../../data/tavlo';

const today = localDay();

function account(
  key: string,
  label: string,
  kind: Account['kind'],
  rules: Partial<AccountRules>,
  commission: number | null = 4,
): Account {
  return {
    key,
    label,
    kind,
    size: 50_000,
    commission_rt: commission,
    merged_into: null,
    hidden: 0,
    rules: rulesWith(rules),
    display_name: label,
    tradeCount: 0,
    firstDay: null,
    lastDay: null,
  };
}

let sequence = 0;
/** One closed trade per result, a day apart, ending today. */
function daily(key: string, results: number[], qty = 1): Trade[] {
  return results.map((netPnl, i) => {
    sequence += 1;
    const day = addDays(today, i - results.length + 1);
    const exitTime = Date.parse(`${day}T15:00:00Z`) + sequence;
    return {
      id: `${key}|MNQ|${sequence}`,
      account: key,
      day,
      status: 'closed',
      entryTime: exitTime - 60_000,
      exitTime,
      netPnl,
      qty,
      mfeUsd: null,
    } as Trade;
  });
}

export const accounts: Account[] = [
  account('rithmic/eval-50k', 'Evaluación 50K', 'evaluation', {
    profitTarget: 3000,
    maxDrawdown: 2000,
    drawdownType: 'eod',
    trailLockAt: 50_100,
    dailyLossLimit: 1000,
    maxContracts: 5,
    inactivityTrades: 1,
    inactivityDays: 30,
  }),
  account('rithmic/funded-1', 'Fondeada 1', 'funded', {
    profitTarget: 2600,
    maxDrawdown: 2500,
    payoutCaps: [1500, 2000],
    payoutMin: 500,
    consistencyPct: 40,
    cost: 180,
    payouts: [{ date: addDays(today, -12), amount: 1200 }],
  }),
  account(
    'tradovate/eval-25k',
    'TOPSTEP-7 · tradovate',
    'evaluation',
    { profitTarget: 1500, maxDrawdown: 1500, drawdownType: 'intraday' },
    null,
  ),
  account('tradovate/live-2', 'Live 2', 'live', { profitTarget: 2000, maxDrawdown: 2000, dailyLossLimit: 600 }),
];

export const trades: Trade[] = [
  ...daily('rithmic/eval-50k', [420, -180, 650, 300, -520, 810, 260, -90, 180, -300], 2),
  ...daily('rithmic/funded-1', [900, 650, -300, 1200, 480, 760, -150, 1100, 520, 640, 300, 420, 380, 560]),
  ...daily('tradovate/eval-25k', [-400, -250, 300, -600, -350, 200, -180], 3),
  ...daily('tradovate/live-2', [1200, 800, -200, 650, -420]),
];

const perfectTrade = trades[9];
export const mistakes: ReadonlyMap<string, Mistake> = new Map([
  [
    tradeMistakeKey(perfectTrade!.id),
    { day: perfectTrade!.day, account: perfectTrade!.account, trade: perfectTrade!.id, ideal_pnl: 200 },
  ],
]);
