import { describe, expect, it } from 'vitest';
import { draws, quarter, seededRandom } from './random';

// The generator written out with exact integers, step by step, to catch sign and overflow slips in the 32-bit form.
function referenceSequence(seed: number, n: number): number[] {
  const M = 2n ** 32n;
  const low = (x: bigint) => ((x % M) + M) % M;
  let state = BigInt(seed);
  const out: number[] = [];
  for (let i = 0; i < n; i++) {
    state = low(state + 0x6d2b79f5n);
    let z = state;
    z = low((z ^ (z >> 15n)) * (z | 1n));
    z = z ^ low(z + low((z ^ (z >> 7n)) * (z | 61n)));
    out.push(Number(z ^ (z >> 14n)) / 4294967296);
  }
  return out;
}

describe('seededRandom', () => {
  it.each([0, 77, 20261211, 0xffffffff])('follows the 32-bit recipe for seed %i', (seed) => {
    const next = seededRandom(seed);
    const got = Array.from({ length: 500 }, next);
    expect(got).toEqual(referenceSequence(seed, 500));
    expect(got.every((x) => x >= 0 && x < 1)).toBe(true);
  });
});

describe('draws', () => {
  it('maps one number per call onto the asked range', () => {
    const values = [0, 0.5, 0.999999];
    const d = draws(() => values.shift()!);
    expect([d.integer(0, 12), d.uniform(-1, 1), d.integer(2, 4)]).toEqual([0, 0, 4]);
  });
});

describe('quarter', () => {
  it.each([
    [1.1, 1],
    [1.125, 1.25],
    [-1.125, -1],
    [23.55, 23.5],
    [24.3, 24.25],
  ])('%f rounds to %f', (x, want) => expect(quarter(x)).toBe(want));
});
