// Long series drawn in a chart a few hundred pixels wide: more points than pixels only cost time to lay out.

/** More points than a chart's width in pixels draw the same line. */
export const MAX_CHART_POINTS = 400;

/** Every k-th row, so that at most about `max` remain, always with the first and the last. */
export function thinRows<T>(rows: T[], max = MAX_CHART_POINTS): T[] {
  if (rows.length <= max) return rows;
  const step = Math.ceil(rows.length / max);
  const kept = rows.filter((_, index) => index % step === 0);
  if ((rows.length - 1) % step !== 0) kept.push(rows[rows.length - 1]!);
  return kept;
}

/**
 * The gap between labelled ticks of a category axis with `count` points, so that about `labels` labels show.
 * A fixed gap spares the chart measuring the text of every label to decide which ones fit.
 */
export const tickGap = (count: number, labels = 8): number => Math.max(0, Math.ceil(count / labels) - 1);
