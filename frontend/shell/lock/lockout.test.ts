import { describe, expect, it } from 'vitest';
import { afterWrongAttempt, freshLockout, lockoutSeconds, secondsLeft, type Lockout } from './lockout';

describe('lockout', () => {
  it.each([
    [1, 0],
    [2, 0],
    [3, 10],
    [4, 20],
    [5, 40],
    [6, 80],
    [7, 160],
    [8, 300],
    [20, 300],
  ])('after wrong attempt %i waits %i s', (attempt, seconds) => {
    expect(lockoutSeconds(attempt)).toBe(seconds);
  });

  it('blocks from the third wrong attempt, counted from that attempt, and shows whole seconds rounded up', () => {
    let lockout: Lockout = freshLockout;
    lockout = afterWrongAttempt(lockout, 1000);
    lockout = afterWrongAttempt(lockout, 2000);
    expect(secondsLeft(lockout, 2000)).toBe(0);
    lockout = afterWrongAttempt(lockout, 3000);
    expect(secondsLeft(lockout, 3000)).toBe(10);
    expect(secondsLeft(lockout, 3001)).toBe(10);
    expect(secondsLeft(lockout, 12_001)).toBe(1);
    expect(secondsLeft(lockout, 13_000)).toBe(0);
    lockout = afterWrongAttempt(lockout, 20_000);
    expect(secondsLeft(lockout, 20_000)).toBe(20);
  });
});
