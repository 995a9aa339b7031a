// Waits after repeated wrong codes; code and recovery code count on one counter.

const FREE_ATTEMPTS = 2;
const FIRST_WAIT_S = 5;
const LONGEST_WAIT_S = 300;

/** Seconds blocked after the `attempt`-th wrong attempt: none for the first two, then 10, 20, 40 … up to 300. */
export const lockoutSeconds = (attempt: number) =>
  attempt <= FREE_ATTEMPTS ? 0 : Math.min(LONGEST_WAIT_S, 2 ** (attempt - FREE_ATTEMPTS) * FIRST_WAIT_S);

export interface Lockout {
  wrongAttempts: number;
  /** Epoch milliseconds until which the entries are blocked. */
  blockedUntil: number;
}

export const freshLockout: Lockout = { wrongAttempts: 0, blockedUntil: 0 };

export function afterWrongAttempt(lockout: Lockout, now: number): Lockout {
  const wrongAttempts = lockout.wrongAttempts + 1;
  const wait = lockoutSeconds(wrongAttempts);
  return { wrongAttempts, blockedUntil: wait > 0 ? now + wait * 1000 : lockout.blockedUntil };
}

/** Whole seconds left, rounded up; 0 when not blocked. */
export const secondsLeft = (lockout: Lockout, now: number) =>
  Math.max(0, Math.ceil((lockout.blockedUntil - now) / 1000));
