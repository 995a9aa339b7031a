import { describe, expect, it } from 'vitest';
import { thinRows, tickGap } from './chartPoints';

const numbers = (count: number) => Array.from({ length: count }, (_, index) => index);

describe('thinRows', () => {
  it.each([
    { count: 0, max: 4, kept: [] },
    { count: 4, max: 4, kept: [0, 1, 2, 3] },
    { count: 9, max: 4, kept: [0, 3, 6, 8] },
    { count: 10, max: 5, kept: [0, 2, 4, 6, 8, 9] },
    { count: 7, max: 3, kept: [0, 3, 6] },
  ])('thins $count rows to $kept for at most about $max points', ({ count, max, kept }) => {
    expect(thinRows(numbers(count), max)).toEqual(kept);
  });

  it('keeps a short series as it is', () => {
    const rows = numbers(3);
    expect(thinRows(rows, 10)).toBe(rows);
  });
});

describe('tickGap', () => {
  it.each([
    { count: 0, gap: 0 },
    { count: 8, gap: 0 },
    { count: 9, gap: 1 },
    { count: 250, gap: 31 },
  ])('labels about eight of $count points', ({ count, gap }) => {
    expect(tickGap(count)).toBe(gap);
  });
});
