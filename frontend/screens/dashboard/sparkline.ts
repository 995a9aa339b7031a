// Geometry and statistics of a KPI's daily trend: its lines, the min-to-max band and the mean.
import { itemAt } from '../../data/list/itemAt';

export interface TrendLine {
  color: string;
  label?: string;
  values: ReadonlyArray<number | null>;
}

export interface TrendSpec {
  days: readonly string[];
  format: (value: number) => string;
  lines: readonly TrendLine[];
  money?: boolean;
  means?: ReadonlyArray<number | null>;
  rows?: ReadonlyArray<{ lo: number; hi: number } | null>;
  meanLabel?: string;
}

export interface BandStats {
  lo: number;
  hi: number;
  mean: number;
}

/** The first days jump around too much to count, so the band leaves the first four values out. */
const SKIPPED_DAYS = 4;

export function bandStats(values: ReadonlyArray<number | null>): BandStats | null {
  const kept = (values.length > SKIPPED_DAYS ? values.slice(SKIPPED_DAYS) : values).filter(
    (value): value is number => value != null && Number.isFinite(value),
  );
  if (kept.length === 0) return null;
  return { lo: Math.min(...kept), hi: Math.max(...kept), mean: kept.reduce((sum, v) => sum + v, 0) / kept.length };
}

export const trendMeans = (spec: TrendSpec): Array<number | null> =>
  spec.means ? [...spec.means] : spec.lines.map((line) => bandStats(line.values)?.mean ?? null);

export const trendRanges = (spec: TrendSpec): Array<{ lo: number; hi: number } | null> =>
  spec.rows ? [...spec.rows] : spec.lines.map((line) => bandStats(line.values));

export interface SparklineGeometry {
  paths: string[];
  y: (value: number) => number;
  bandStart: number;
  band: BandStats | null;
  width: number;
  height: number;
}

export function sparklinePaths(spec: TrendSpec, width = 200, height = 40): SparklineGeometry | null {
  const all = spec.lines.flatMap((line) => line.values.filter((v): v is number => v != null && Number.isFinite(v)));
  if (all.length < 2) return null;
  const lo = Math.min(...all);
  const hi = Math.max(...all);
  let pad = (hi - lo) * 0.12;
  if (pad === 0) pad = Math.abs(hi) * 0.1;
  if (pad === 0) pad = 1;
  const y = (v: number) => height - 3 - ((v - (lo - pad)) / (hi - lo + 2 * pad)) * (height - 6);
  const firstLine = itemAt(spec.lines, 0).values;
  const n = firstLine.length;
  const x = (i: number) => (n === 1 ? width : (i / (n - 1)) * width);
  const paths = spec.lines.map((line) => {
    const pieces: string[] = [];
    line.values.forEach((value, i) => {
      if (value == null || !Number.isFinite(value)) return;
      const previous = line.values[i - 1];
      const move = i === 0 || previous == null || !Number.isFinite(previous);
      pieces.push(`${move ? 'M' : 'L'}${x(i).toFixed(1)},${y(value).toFixed(1)}`);
    });
    return pieces.join(' ');
  });
  return { paths, y, bandStart: n > SKIPPED_DAYS ? x(SKIPPED_DAYS) : 0, band: bandStats(firstLine), width, height };
}
