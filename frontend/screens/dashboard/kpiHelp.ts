// What each KPI means, as its help mark explains it.

export const kpiHelp = {
  net: 'Suma de lo ganado y perdido en los trades del filtro, ya con comisiones.',
  winRate: 'Porcentaje de trades ganadores sobre los que ganaron o perdieron (los que quedaron a cero no cuentan).',
  profitFactor:
    'Lo ganado en total dividido entre lo perdido en total. Por encima de 1 ganas dinero; a partir de 1,5 suele considerarse sólido. La esperanza es lo que ganas de media por trade.',
  avgWinLoss:
    'Ganancia media de los trades ganadores (arriba) y pérdida media de los perdedores (abajo). Te dice si dejas correr las ganancias y cortas las pérdidas.',
  greenDays: 'Porcentaje de días operados que terminaste en positivo.',
  streaks: 'Máximo de trades ganadores seguidos y de perdedores seguidos, y la racha en la que estás ahora.',
  bestDay: 'El día con mayor resultado neto del periodo.',
  worstDay: 'El día con peor resultado neto. Compáralo con el límite de pérdida diaria de tu cuenta.',
  excursion:
    'MAE: lo máximo que un trade fue en tu contra, de media, en puntos. MFE: lo máximo que fue a tu favor. "Capturas" es qué parte del MFE te llevaste en los ganadores.',
  drawdown:
    'La mayor caída desde un máximo de la curva de P&L hasta el mínimo posterior. La duración media es lo que dura de media un trade abierto.',
  alpha:
    'Tu rentabilidad sobre el tamaño de la cuenta menos la del activo en el mismo periodo (comprarlo en tu primer trade y venderlo en el último). Positivo: lo hiciste mejor que mantener el activo.',
  rating: 'Media de la nota de ejecución (1 a 5) que pones a cada trade en el journal.',
  trades: 'Número de trades cerrados.',
  expectancy: 'Lo que ganas o pierdes de media por trade.',
  largest: 'El mayor trade ganador y el mayor perdedor.',
  hold: 'Tiempo medio que está abierto un trade.',
} as const;

export type KpiKey = keyof typeof kpiHelp;
/** The KPIs that have a tile on the summary. */
export type TileKey = Exclude<KpiKey, 'trades' | 'expectancy' | 'largest' | 'hold'>;

export const kpiViewHelp =
  'Cifras: el valor de cada KPI en todo el periodo filtrado. Evolución: cómo ha ido cada KPI día a día, con su media y su mínimo y máximo. $ / % / R: ver los importes en dólares, en porcentaje del tamaño de la cuenta o en R (múltiplos del riesgo que indiques).';

/** "45 min", "1 h 30 min"; minutes are rounded first, so 59.5 minutes read "1 h 0 min". */
export function formatHold(ms: number): string {
  const minutes = Math.round(ms / 60_000);
  return minutes >= 60 ? `${Math.floor(minutes / 60)} h ${minutes % 60} min` : `${minutes} min`;
}
