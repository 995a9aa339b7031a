// The demo accounts' rows, with the payouts a trader following their rules would have drawn.
import type { AccountRow } from '../../data/db/accounts';
import { demoAccounts, type DemoAccount } from '../../data/demo/accounts';
import { addDays } from '../../data/demo/calendar';
import type { DemoData } from '../../data/demo/generator';
import { findInstrument } from '../../data/deepcharts/instruments';
import { defaultRules } from '../../data/rules/stored';
import type { AccountRules, Payout } from '../../data/rules/types';
import { demoCommission, demoRuleParams, type DemoRuleParams } from './params';

/** What a payout must leave above the lowest later balance. */
const PAYOUT_CUSHION = 1_200;
const PAYOUT_MIN = 500;
/** Trading days between two payouts, at least. */
const PAYOUT_SPACING = 10;

export const pointValue = (root: string): number => findInstrument(root)!.pointValue;

/** The account's net result per trading day, in date order. */
function dayResults(data: DemoData, account: DemoAccount): Array<[string, number]> {
  const byDay = new Map<string, number>();
  for (const trade of data.trades) {
    const taken = trade.fills.find((fill) => fill.account === account.key);
    if (!taken) continue;
    const c = taken.contracts;
    const net = trade.points * pointValue(trade.root) * c - demoCommission * c;
    byDay.set(trade.day, (byDay.get(trade.day) ?? 0) + net);
  }
  return [...byDay].sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0));
}

export function simulatePayouts(days: readonly string[], running: readonly number[], params: DemoRuleParams): Payout[] {
  // The lowest running profit from each day to the end.
  const lowestAhead = [...running];
  for (let e = lowestAhead.length - 2; e >= 0; e--) lowestAhead[e] = Math.min(lowestAhead[e]!, lowestAhead[e + 1]!);

  const payouts: Payout[] = [];
  let withdrawn = 0;
  let last = -PAYOUT_SPACING;
  for (let e = 0; e < days.length && payouts.length < params.maxPayouts; e++) {
    const cap = params.payoutCaps[Math.min(payouts.length, params.payoutCaps.length - 1)];
    if (cap === undefined) break;
    const floorValue = lowestAhead[e]! - withdrawn - PAYOUT_CUSHION;
    const amount = Math.floor(Math.min(cap, running[e]! - withdrawn - params.profitTarget, floorValue) / 100) * 100;
    if (e - last >= PAYOUT_SPACING && amount >= PAYOUT_MIN) {
      payouts.push({ date: addDays(days[e]!, 1), amount });
      withdrawn += amount;
      last = e;
    }
  }
  return payouts;
}

function accountRow(data: DemoData, account: DemoAccount): AccountRow {
  const params = demoRuleParams[account.name];
  if (!params) throw new Error(`No demo rules for ${account.name}`);
  const results = dayResults(data, account);
  let sum = 0;
  const running = results.map(([, net]) => (sum += net));
  const funded = account.kind === 'funded';
  const rules: AccountRules = {
    ...defaultRules,
    profitTarget: params.profitTarget,
    maxDrawdown: params.maxDrawdown,
    drawdownType: params.drawdownType,
    trailLockAt: params.trailLockAt,
    dailyLossLimit: account.kind === 'evaluation' ? 1_000 : null,
    maxContracts: account.size >= 100_000 ? 10 : 5,
    payoutCaps: params.payoutCaps,
    payouts: simulatePayouts(
      results.map(([day]) => day),
      running,
      params,
    ),
    payoutMin: funded ? PAYOUT_MIN : null,
    consistencyPct: funded ? 50 : null,
    cost: params.cost,
  };
  return {
    key: account.key,
    display_name: account.displayName,
    kind: account.kind,
    size: account.size,
    commission_rt: demoCommission,
    merged_into: null,
    hidden: 0,
    rules,
  };
}

/** One row per demo account, in their order. */
export function demoAccountRows(data: DemoData): AccountRow[] {
  return demoAccounts.map((account) => accountRow(data, account));
}
