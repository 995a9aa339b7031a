import type { AccountKind } from '../../data/db/accounts';
import { atOrBelow } from '../../data/rules/money';
import type { AccountRules, AccountState } from '../../data/rules/types';

/** How close the balance is to the drawdown threshold. */
export type DrawdownTone = 'red' | 'orange' | 'teal' | 'gray';

/** The figures a status card draws besides the state itself. */
export interface CardFigures {
  /** The buffer is reached and a payout is being filled: the bar runs from the buffer to the payout's goal. */
  payoutView: boolean;
  /** Balance at the bar's left and right ends. */
  left: number;
  right: number;
  /** Where the balance sits on the bar, 0 to 100. */
  fill: number;
  tone: DrawdownTone;
  /** Balance less start. */
  result: number;
  fundedLike: boolean;
  /** What lies above the buffer of a funded-like account without payout rules; null otherwise. */
  free: number | null;
}

/** Funded and live accounts have a buffer to build before withdrawing; the others a target to pass. */
export const isFundedLike = (kind: AccountKind | null | undefined): boolean => kind === 'funded' || kind === 'live';

export function drawdownTone(maxDrawdown: number | null, toThreshold: number | null): DrawdownTone {
  if (!maxDrawdown || toThreshold == null) return 'gray';
  const ratio = toThreshold / maxDrawdown;
  return ratio < 0.25 ? 'red' : ratio < 0.5 ? 'orange' : 'teal';
}

export function cardFigures(
  kind: AccountKind | null | undefined,
  rules: AccountRules,
  state: AccountState,
): CardFigures {
  const { target, payout, balance } = state;
  const payoutView = payout != null && target != null && atOrBelow(target, balance);
  const left = payoutView ? target : (state.threshold ?? state.start - (rules.maxDrawdown ?? 0));
  const right = payoutView ? payout.goal : (target ?? Math.max(balance, state.highWater));
  const fill = Math.min(100, Math.max(0, ((balance - left) / Math.max(1, right - left)) * 100));
  const fundedLike = isFundedLike(kind);
  return {
    payoutView,
    left,
    right,
    fill,
    tone: drawdownTone(rules.maxDrawdown, state.toThreshold),
    result: balance - state.start,
    fundedLike,
    free: fundedLike && payout == null && target != null ? Math.max(0, balance - target) : null,
  };
}
