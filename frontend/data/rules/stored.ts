import type { AccountRules } from './types';

export const defaultRules: Readonly<AccountRules> = Object.freeze({
  startBalance: null,
  startDate: null,
  profitTarget: null,
  maxDrawdown: null,
  drawdownType: 'static',
  trailLockAt: null,
  dailyLossLimit: null,
  maxContracts: null,
  inactivityTrades: null,
  inactivityDays: null,
  inactivityMinResult: null,
  payoutCaps: [],
  payouts: [],
  payoutMin: null,
  consistencyPct: null,
  cost: null,
});

/** Reads the `rules` column: null for no rules or unreadable text. Unknown keys are kept as they are. */
export function parseRules(text: string | null | undefined): AccountRules | null {
  if (!text) return null;
  let stored: unknown;
  try {
    stored = JSON.parse(text);
  } catch {
    return null;
  }
  if (stored === null || typeof stored !== 'object' || Array.isArray(stored)) return null;
  const { trailLockOffset, ...fields } = stored as Partial<AccountRules> & { trailLockOffset?: number | null };
  const rules: AccountRules = { ...defaultRules, ...fields };
  // Fresh lists when none are stored: the defaults' own lists are shared by every record.
  rules.payoutCaps = fields.payoutCaps ?? [];
  rules.payouts = fields.payouts ?? [];
  if (rules.trailLockAt == null && trailLockOffset != null) {
    // Older records kept the lock as an offset above the start, or (when large) as the balance itself.
    const base = rules.startBalance ?? 0;
    rules.trailLockAt = base !== 0 && trailLockOffset > base / 2 ? trailLockOffset : base + trailLockOffset;
  }
  return rules;
}

const knownKeys = Object.keys(defaultRules) as (keyof AccountRules)[];

/** The JSON text to store: the known keys in their fixed order, then any unknown keys unchanged. */
export function stringifyRules(rules: AccountRules): string {
  const stored: Record<string, unknown> = {};
  for (const key of knownKeys) stored[key] = rules[key] ?? null;
  stored.payoutCaps = rules.payoutCaps ?? [];
  stored.payouts = (rules.payouts ?? []).map(({ date, amount }) => ({ date, amount }));
  for (const [key, value] of Object.entries(rules)) {
    if (!(key in stored) && key !== 'trailLockOffset') stored[key] = value;
  }
  return JSON.stringify(stored);
}

/** Only these rules give an account a status card and milestones. */
export function hasRules(rules: AccountRules | null | undefined): boolean {
  return (
    rules != null &&
    (rules.profitTarget != null ||
      rules.maxDrawdown != null ||
      rules.dailyLossLimit != null ||
      rules.maxContracts != null ||
      rules.inactivityTrades != null)
  );
}
