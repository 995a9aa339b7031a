import type { AccountRules } from './types';

/** The drawdown threshold and how it trails; `lock` is +Infinity when it never stops rising. */
export interface Drawdown {
  type: AccountRules['drawdownType'];
  maxDrawdown: number | null;
  lock: number;
}

export function drawdownOf(rules: AccountRules): Drawdown {
  const trails = rules.drawdownType !== 'static';
  return {
    type: rules.drawdownType,
    maxDrawdown: rules.maxDrawdown,
    lock: trails && rules.trailLockAt != null ? rules.trailLockAt : Infinity,
  };
}

export function initialThreshold(start: number, drawdown: Drawdown): number | null {
  return drawdown.maxDrawdown != null ? start - drawdown.maxDrawdown : null;
}

/**
 * A trailing threshold follows the high-water mark up, never down, and stops at the lock level. A lock set below
 * the threshold (a size or start changed after the lock was entered) leaves it where it is rather than lowering it.
 */
export function trailThreshold(threshold: number | null, highWater: number, drawdown: Drawdown): number | null {
  if (threshold == null || drawdown.maxDrawdown == null || drawdown.type === 'static') return threshold;
  return Math.max(threshold, Math.min(drawdown.lock, highWater - drawdown.maxDrawdown));
}

export function isLocked(threshold: number | null, drawdown: Drawdown): boolean {
  return threshold != null && Number.isFinite(drawdown.lock) && threshold >= drawdown.lock;
}
