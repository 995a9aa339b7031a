import { bench, describe } from 'vitest';
import { accountState } from '../frontend/data/rules/accountState';
import { defaultRules } from '../frontend/data/rules/stored';
import type { AccountRules } from '../frontend/data/rules/types';
import { computeKpis, dailyEquity, dailyResults } from '../frontend/data/stats/kpis';
import { dayMistakeKey, tradeMistakeKey } from '../frontend/data/journal/refs';
import { ruleRowsByAccount, statRows, type ResultMistake, type ResultTrade } from '../frontend/data/stats/results';

const ACCOUNTS = 20;
const SIZES = [10_000, 50_000, 250_000];

const accounts = Array.from({ length: ACCOUNTS }, (_, i) => `conn/acc${String(i).padStart(2, '0')}`);
const start = Date.UTC(2022, 0, 3, 14);

// A deterministic data set of `count` trades, so every run measures the same data.
function dataset(count: number) {
  let seed = 42;
  const random = () => ((seed = (seed * 1_103_515_245 + 12_345) % 2_147_483_648) / 2_147_483_648);
  const trades: ResultTrade[] = [];
  for (let i = 0; i < count; i++) {
    const account = accounts[i % ACCOUNTS];
    const entryTime = start + Math.floor(i / ACCOUNTS) * 1_800_000 + (i % ACCOUNTS) * 1_000;
    trades.push({
      id: `${account}|MNQ-202503-CME|${entryTime}`,
      day: new Date(entryTime).toISOString().slice(0, 10),
      account,
      status: i % 500 === 0 ? 'open' : 'closed',
      entryTime,
      exitTime: entryTime + Math.floor(random() * 1_200_000),
      netPnl: Math.round((random() - 0.47) * 40_000) / 100,
      qty: 1 + Math.floor(random() * 5),
      mfeUsd: random() < 0.8 ? Math.round(random() * 50_000) / 100 : null,
    } as ResultTrade);
  }
  const mistakes = new Map<string, ResultMistake>();
  trades.forEach((t, i) => {
    if (i % 40 === 0) mistakes.set(tradeMistakeKey(t.id), { day: t.day, account: t.account, ideal_pnl: 25 });
    if (i % 997 === 0) mistakes.set(dayMistakeKey(t.day, t.account), { day: t.day, account: t.account, ideal_pnl: -80 });
  });
  const closed = trades.filter((t) => t.status === 'closed');
  return { mistakes, trades, closed };
}

const rules: AccountRules = {
  ...defaultRules,
  startBalance: 50_000,
  profitTarget: 3_000,
  maxDrawdown: 2_500,
  drawdownType: 'intraday',
  trailLockAt: 50_100,
  dailyLossLimit: 1_000,
  maxContracts: 4,
  inactivityTrades: 3,
  inactivityDays: 30,
  payoutCaps: [1_500, 2_000],
  payouts: [{ date: '2023-01-10', amount: 1_000 }],
  consistencyPct: 40,
};

// One bench per size: the figures side by side show whether the work grows linearly with the trades.
for (const size of SIZES) {
  const { mistakes, trades, closed } = dataset(size);
  describe(`${size} trades, ${ACCOUNTS} accounts`, () => {
    bench('statistics and rules engine, perfect mode on', () => {
      const rows = statRows(closed, mistakes, true);
      computeKpis(rows);
      dailyEquity(dailyResults(rows));
      for (const rows of ruleRowsByAccount(trades, mistakes, true).values()) {
        accountState(rules, 50_000, rows, '2024-03-25');
      }
    });
  });
}
