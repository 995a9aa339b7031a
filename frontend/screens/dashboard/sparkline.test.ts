import { describe, expect, it } from 'vitest';
import { bandStats, sparklinePaths, trendMeans, trendRanges, type TrendSpec } from './sparkline';

const spec = (...lines: Array<Array<number | null>>): TrendSpec => ({
  days: lines[0]!.map((_, i) => `2026-03-${String(i + 1).padStart(2, '0')}`),
  format: String,
  lines: lines.map((values) => ({ color: 'teal', values })),
});

describe('bandStats', () => {
  it.each<[Array<number | null>, ReturnType<typeof bandStats>]>([
    [[], null],
    [[null, Number.NaN], null],
    [[1, 2, 3, 4], { lo: 1, hi: 4, mean: 2.5 }],
    [[100, -100, 50, 60, 2, null, 4], { lo: 2, hi: 4, mean: 3 }],
    [[1, 2, 3, 4, null], null],
  ])('of %j is %j', (values, stats) => {
    expect(bandStats(values)).toEqual(stats);
  });
});

describe('sparklinePaths', () => {
  it('needs two values in all lines together', () => {
    expect(sparklinePaths(spec([5]))).toBeNull();
    expect(sparklinePaths(spec([5, null, null]))).toBeNull();
    expect(sparklinePaths(spec([5], [6]))).not.toBeNull();
  });

  it('fills the height less 3 units at each end, widened by 12 % of the spread', () => {
    const geometry = sparklinePaths(spec([0, 10, 5]))!;
    // pad 1.2: 0 -> 37 - 1.2/12.4*34, 10 -> 3 + 1.2/12.4*34
    expect(geometry.paths).toEqual(['M0.0,33.7 L100.0,6.3 L200.0,20.0']);
    expect(geometry.bandStart).toBe(0);
    expect(geometry.band).toEqual({ lo: 0, hi: 10, mean: 5 });
  });

  it.each([
    ['equal non-zero values: pad 10 % of the value', [50, 50], 'M0.0,20.0 L200.0,20.0'],
    ['zeros: pad 1', [0, 0], 'M0.0,20.0 L200.0,20.0'],
    ['a null breaks the line', [1, null, 3, 2], 'M0.0,33.7 M133.3,6.3 L200.0,20.0'],
  ])('%s', (_, values, path) => {
    expect(sparklinePaths(spec(values))!.paths[0]).toBe(path);
  });

  it('starts the band at the fifth point with five days or more', () => {
    const geometry = sparklinePaths(spec([9, 9, 9, 9, 1, 2, 3, 4, 5]))!;
    expect(geometry.bandStart).toBe(100);
    expect(geometry.band).toEqual({ lo: 1, hi: 5, mean: 3 });
  });

  it('puts two lines on one scale and takes the band from the first', () => {
    const geometry = sparklinePaths(spec([1, 2], [10, 20]))!;
    expect(geometry.y(20)).toBeCloseTo(3 + (0.12 * 19 * 34) / (19 * 1.24));
    expect(geometry.band).toEqual({ lo: 1, hi: 2, mean: 1.5 });
  });
});

describe('means and ranges of a spec', () => {
  it('take the given means and rows over the computed ones', () => {
    const computed = spec([1, 3], [null, null]);
    expect(trendMeans(computed)).toEqual([2, null]);
    expect(trendRanges(computed)).toEqual([{ lo: 1, hi: 3, mean: 2 }, null]);
    const given = { ...computed, means: [7, null], rows: [{ lo: 1, hi: 9 }, null] };
    expect(trendMeans(given)).toEqual([7, null]);
    expect(trendRanges(given)).toEqual([{ lo: 1, hi: 9 }, null]);
  });
});
