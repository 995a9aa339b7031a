import { describe, expect, it } from 'vitest';
import { findInstrument, type Instrument } from './instruments';
import { roundTo } from './rounding';

describe('findInstrument', () => {
  it.each([
    ['mnq', 2],
    ['Mnq', 2],
    ['MNQ', 2],
    ['MYM', 0.5],
    ['CL', 1000],
  ])('finds %s with point value %d', (root, pointValue) => {
    expect(findInstrument(root)?.pointValue).toBe(pointValue);
  });

  it.each(['ZN', '6E', ''])('finds nothing for %j', (root) => {
    expect(findInstrument(root)).toBeNull();
  });

  it('lets an extra record take the place of a table row, compared as written', () => {
    const halfEs: Instrument = { root: 'ES', name: 'Half ES', pointValue: 25, tickSize: 0.25 };
    const lowerCase: Instrument = { root: 'nq', name: 'Lower', pointValue: 1, tickSize: 0.25 };
    expect(findInstrument('es', [halfEs])).toBe(halfEs);
    expect(findInstrument('nq', [lowerCase])?.pointValue).toBe(20);
  });
});

describe('roundTo', () => {
  it.each([
    [2.5, 0, 3],
    [-2.5, 0, -2],
    [0.125, 2, 0.13],
    [-0.125, 2, -0.12],
    [16.0000004, 6, 16],
    [105.3333333333, 6, 105.333333],
  ])('rounds %d to %d decimals as %d', (value, decimals, expected) => {
    expect(roundTo(value, decimals)).toBe(expected);
  });

  it('never gives a negative zero', () => {
    expect(Object.is(roundTo(-0.001, 2), 0)).toBe(true);
    expect(Object.is(roundTo(-0.0000004, 6), 0)).toBe(true);
  });
});
