// Where the rows of a list of measured (or estimated) heights lie, and which of them a viewport shows.
import type { RowWindow } from '../../screens/trades/visibleRange';

export type MeasuredRange = RowWindow;

/** The top of each row and, last, the end of the list plus one gap: rows are `gap` pixels apart. */
export function measuredOffsets(
  keys: readonly string[],
  heights: ReadonlyMap<string, number>,
  estimate: number,
  gap: number,
): number[] {
  const offsets = [0];
  let at = 0;
  for (const key of keys) offsets.push((at += (heights.get(key) ?? estimate) + gap));
  return offsets;
}

/** The first row whose top is at or above `y` (0 for an empty list). */
function rowAt(offsets: readonly number[], y: number): number {
  let low = 0;
  let high = Math.max(0, offsets.length - 2);
  while (low < high) {
    const middle = Math.ceil((low + high) / 2);
    if ((offsets[middle] ?? 0) <= y) low = middle;
    else high = middle - 1;
  }
  return low;
}

/** The rows that a viewport `height` pixels high scrolled to `top` shows, with `overscan` more on each side. */
export function measuredRange(
  offsets: readonly number[],
  top: number,
  height: number,
  overscan: number,
): MeasuredRange {
  const count = offsets.length - 1;
  const last = offsets[count] ?? 0;
  const first = rowAt(offsets, Math.max(0, top));
  const after = Math.min(count, rowAt(offsets, top + height) + 1);
  const start = Math.max(0, first - overscan);
  const end = Math.min(count, after + overscan);
  return { start, end, padTop: offsets[start] ?? 0, padBottom: last - (offsets[end] ?? last) };
}
