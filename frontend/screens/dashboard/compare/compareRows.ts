// The compared figures, how each is written, and which sample holds the best of each.
import { formatMoney } from '../../../data/stats/format';
import { formatHold, kpiHelp } from '../kpiHelp';
import { fixedDecimals } from '../numberText';
import type { SampleStats } from './sampleStats';

export interface CompareRow {
  label: string;
  help: string;
  value: (stats: SampleStats) => number | null;
  show: (value: number, stats: SampleStats) => string;
  better: 'high' | 'low' | null;
}

const whole = (value: number): string => String(value);
const money = (value: number): string => formatMoney(value);
const percent = (share: number): string => `${Math.round(share * 100)} %`;
const ifTrades = (stats: SampleStats, value: number): number | null => (stats.kpis.trades > 0 ? value : null);
const ifWins = (stats: SampleStats, value: number): number | null => (stats.kpis.wins > 0 ? value : null);
const ifLosses = (stats: SampleStats, value: number): number | null => (stats.kpis.losses > 0 ? value : null);
const ifDays = (stats: SampleStats, value: number | undefined): number | null =>
  stats.kpis.days > 0 ? (value ?? null) : null;

export const compareRows: readonly CompareRow[] = [
  { label: 'Trades', help: kpiHelp.trades, value: (s) => s.kpis.trades, show: whole, better: null },
  { label: 'P&L neto', help: kpiHelp.net, value: (s) => s.kpis.net, show: money, better: 'high' },
  {
    label: 'Win rate',
    help: kpiHelp.winRate,
    value: (s) => ifTrades(s, s.kpis.winRate),
    show: percent,
    better: 'high',
  },
  {
    label: 'Profit factor',
    help: kpiHelp.profitFactor,
    value: (s) => s.kpis.profitFactor,
    show: (value) => fixedDecimals(value, 2),
    better: 'high',
  },
  {
    label: 'Esperanza por trade',
    help: kpiHelp.expectancy,
    value: (s) => ifTrades(s, s.kpis.expectancy),
    show: money,
    better: 'high',
  },
  {
    label: 'Ganancia media',
    help: kpiHelp.avgWinLoss,
    value: (s) => ifWins(s, s.kpis.avgWin),
    show: money,
    better: 'high',
  },
  {
    label: 'Pérdida media',
    help: kpiHelp.avgWinLoss,
    value: (s) => ifLosses(s, s.kpis.avgLoss),
    show: money,
    better: 'high',
  },
  {
    label: 'Mayor ganador',
    help: kpiHelp.largest,
    value: (s) => ifWins(s, s.kpis.largestWin),
    show: money,
    better: 'high',
  },
  {
    label: 'Mayor perdedor',
    help: kpiHelp.largest,
    value: (s) => ifLosses(s, s.kpis.largestLoss),
    show: money,
    better: 'high',
  },
  {
    label: 'Días operados',
    help: 'Días distintos con al menos un trade cerrado en la muestra.',
    value: (s) => s.kpis.days,
    show: whole,
    better: null,
  },
  {
    label: 'Días verdes',
    help: kpiHelp.greenDays,
    value: (s) => ifDays(s, s.kpis.dayWinRate),
    show: percent,
    better: 'high',
  },
  {
    label: 'Mejor día',
    help: kpiHelp.bestDay,
    value: (s) => ifDays(s, s.kpis.bestDay?.net),
    show: money,
    better: 'high',
  },
  {
    label: 'Peor día',
    help: kpiHelp.worstDay,
    value: (s) => ifDays(s, s.kpis.worstDay?.net),
    show: money,
    better: 'high',
  },
  {
    label: 'Drawdown máx.',
    help: kpiHelp.drawdown,
    value: (s) => ifTrades(s, s.kpis.maxDrawdown),
    show: money,
    better: 'high',
  },
  {
    label: 'Racha ganadora máx.',
    help: kpiHelp.streaks,
    value: (s) => s.kpis.maxWinStreak,
    show: whole,
    better: 'high',
  },
  {
    label: 'Racha perdedora máx.',
    help: kpiHelp.streaks,
    value: (s) => s.kpis.maxLossStreak,
    show: whole,
    better: 'low',
  },
  {
    label: 'Duración media',
    help: kpiHelp.hold,
    value: (s) => ifTrades(s, s.kpis.avgHoldMs),
    show: formatHold,
    better: null,
  },
  {
    label: 'Ejecución media',
    help: kpiHelp.rating,
    value: (s) => s.rating,
    show: (value) => `${fixedDecimals(value, 1)} / 5`,
    better: 'high',
  },
  {
    label: 'Trades con error',
    help: 'Trades que marcaste como error en el journal, y qué parte del total son. Menos es mejor.',
    value: (s) => s.mistakes,
    show: (value, s) => `${value} (${s.kpis.trades > 0 ? Math.round((value / s.kpis.trades) * 100) : 0} %)`,
    better: 'low',
  },
];

export interface ComparedFigure {
  row: CompareRow;
  values: (number | null)[];
  /** Index of the single sample holding the best value, or null (no direction, fewer than two known, a tie). */
  best: number | null;
  /** The largest absolute known value, 1 when that is 0. */
  scale: number;
}

export function bestIndex(values: readonly (number | null)[], better: CompareRow['better']): number | null {
  const known = values.filter((value): value is number => value !== null);
  if (better === null || known.length < 2) return null;
  const top = better === 'high' ? Math.max(...known) : Math.min(...known);
  const holders = values.flatMap((value, index) => (value === top ? [index] : []));
  return holders.length === 1 ? holders[0]! : null;
}

export function compareFigures(stats: readonly SampleStats[]): ComparedFigure[] {
  return compareRows.map((row) => {
    const values = stats.map(row.value);
    const largest = Math.max(0, ...values.map((value) => Math.abs(value ?? 0)));
    return { row, values, best: bestIndex(values, row.better), scale: largest === 0 ? 1 : largest };
  });
}

/** Width of a value's bar in percent of its track: at least 2 so that a small value still shows. */
export const barPercent = (value: number, scale: number): number => Math.max(2, (Math.abs(value) / scale) * 100);
