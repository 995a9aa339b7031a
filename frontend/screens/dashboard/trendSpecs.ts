// One trend series per KPI tile, with the help text that explains it.
import type { Kpis } from '../../data/stats/kpis';
import type { TileKey } from './kpiHelp';
import { sharePercent, shortDecimals, signedPercent } from './numberText';
import type { TrendSpec } from './sparkline';
import type { TrendSnapshot } from './trendSnapshots';

const PROFIT = 'var(--mantine-color-teal-5)';
const LOSS = 'var(--mantine-color-red-5)';
const GOLD = 'var(--mantine-color-gold-5)';

const BAND_NOTE =
  'La línea es el valor que tenía al cierre de cada día del periodo; la franja va del mínimo al máximo (sin contar los 4 primeros días con trades, que saltan mucho) y la línea de puntos es la media.';
const withBand = (text: string): string => `${text} ${BAND_NOTE}`;

export const trendHelp: Record<TileKey, string> = {
  net: 'Tu resultado medio por día operado. La línea es el resultado de cada día; mínimo y máximo son tu peor y tu mejor día.',
  winRate: withBand('Win rate medio a lo largo del periodo.'),
  profitFactor: withBand('Profit factor medio a lo largo del periodo.'),
  avgWinLoss: withBand(
    'Ganancia media de los ganadores (verde) y pérdida media de los perdedores (rojo), cada una como media de su valor día a día.',
  ),
  greenDays: withBand('Porcentaje medio de días verdes a lo largo del periodo.'),
  streaks:
    'Cuántos trades seguidos dura de media una racha ganadora (verde) y una perdedora (rojo). Debajo, la racha más corta y la más larga de cada tipo. La línea muestra cómo ha ido cambiando esa duración media día a día.',
  bestDay: withBand('El mejor día que llevabas al cierre de cada día, de media.'),
  worstDay: withBand('El peor día que llevabas al cierre de cada día, de media.'),
  excursion: withBand('MFE (verde) y MAE (rojo) medios en puntos, como media de su valor día a día.'),
  drawdown: withBand('La mayor caída de la curva que llevabas al cierre de cada día, de media.'),
  alpha: withBand('Tu alfa frente al activo, de media a lo largo del periodo.'),
  rating: withBand('Nota media de ejecución a lo largo del periodo.'),
};

const runMean = (runs: readonly number[]): number | null =>
  runs.length > 0 ? runs.reduce((sum, run) => sum + run, 0) / runs.length : null;
const runRange = (runs: readonly number[]) =>
  runs.length > 0 ? { lo: Math.min(...runs), hi: Math.max(...runs) } : { lo: 0, hi: 0 };

export function trendSpecs(
  days: readonly string[],
  snapshots: readonly TrendSnapshot[],
  kpis: Kpis,
  amount: (value: number) => string,
): Record<TileKey, TrendSpec> {
  const field = (name: keyof TrendSnapshot) => snapshots.map((snapshot) => snapshot[name]);
  const line = (name: keyof TrendSnapshot, color: string, label?: string) => ({
    color,
    values: field(name),
    ...(label && { label }),
  });
  const oneDecimal = (value: number) => shortDecimals(value, 1);
  return {
    net: { days, format: amount, lines: [line('dayNet', PROFIT)], money: true, meanLabel: 'media diaria' },
    winRate: { days, format: sharePercent, lines: [line('winRate', PROFIT)] },
    profitFactor: { days, format: (value) => shortDecimals(value, 2), lines: [line('pf', GOLD)] },
    avgWinLoss: { days, format: amount, lines: [line('avgWin', PROFIT, 'G'), line('avgLoss', LOSS, 'P')], money: true },
    greenDays: { days, format: sharePercent, lines: [line('dayWin', PROFIT)] },
    streaks: {
      days,
      format: oneDecimal,
      lines: [line('avgWinRun', PROFIT, 'Ganadoras'), line('avgLossRun', LOSS, 'Perdedoras')],
      means: [runMean(kpis.winRuns), runMean(kpis.lossRuns)],
      rows: [runRange(kpis.winRuns), runRange(kpis.lossRuns)],
      meanLabel: 'media por racha',
    },
    bestDay: { days, format: amount, lines: [line('best', PROFIT)], money: true },
    worstDay: { days, format: amount, lines: [line('worst', LOSS)], money: true },
    excursion: { days, format: oneDecimal, lines: [line('mfe', PROFIT, 'MFE'), line('mae', LOSS, 'MAE')] },
    drawdown: { days, format: amount, lines: [line('dd', LOSS)], money: true },
    alpha: { days, format: signedPercent, lines: [line('alpha', GOLD)] },
    rating: { days, format: oneDecimal, lines: [line('rating', GOLD)] },
  };
}
