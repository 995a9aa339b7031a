import { describe, expect, it } from 'vitest';
import { measuredOffsets, measuredRange } from './measuredRange';

describe('measuredOffsets', () => {
  it('counts measured rows at their height and the others at the estimate, a gap apart', () => {
    expect(measuredOffsets(['a', 'b', 'c'], new Map([['b', 90]]), 60, 4)).toEqual([0, 64, 158, 222]);
    expect(measuredOffsets([], new Map(), 60, 4)).toEqual([0]);
  });
});

describe('measuredRange', () => {
  // Ten rows of 60 pixels, 4 apart: row i starts at 64 i.
  const offsets = measuredOffsets([...'abcdefghij'], new Map(), 60, 4);
  it.each([
    { top: 0, height: 100, overscan: 0, start: 0, end: 2 },
    { top: 0, height: 100, overscan: 3, start: 0, end: 5 },
    { top: 130, height: 100, overscan: 1, start: 1, end: 5 },
    { top: 600, height: 200, overscan: 2, start: 7, end: 10 },
    { top: -20, height: 50, overscan: 0, start: 0, end: 1 },
  ])('at $top over $height px with $overscan more: rows $start to $end', ({ top, height, overscan, start, end }) => {
    const range = measuredRange(offsets, top, height, overscan);
    expect(range).toEqual({ start, end, padTop: 64 * start, padBottom: 640 - 64 * end });
  });

  it('shows nothing of an empty list', () => {
    expect(measuredRange([0], 0, 500, 5)).toEqual({ start: 0, end: 0, padTop: 0, padBottom: 0 });
  });
});
