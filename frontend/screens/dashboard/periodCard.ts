// The share records of the summary: the period card (the tiles as they stand) and the month card of the calendar.
import dayjs from 'dayjs';
import 'dayjs/locale/es';
import type { Kpis } from '../../data/stats/kpis';
import { computeKpis, dailyResults } from '../../data/stats/kpis';
import { hasIdealResults, statRows, type MistakeMap, type ResultTrade } from '../../data/stats/results';
import type { KpiTileSpec, PeriodCardData, Tone } from '../share/cardTypes';
import { monthPrefix } from './calendarGrid';
import type { TileKey } from './kpiHelp';
import { periodStart, type DayRange, type Period } from './periods';
import type { TrendSpec } from './sparkline';
import { meanRunText, sharePercent } from './numberText';
import { LOSS, PROFIT, type TextPart, type TileView } from './summaryTiles';
import type { ExcursionSummary } from './summaryTrades';

const spanish = (date: string | Date, pattern: string): string => dayjs(date).locale('es').format(pattern);

const eyebrows: Record<Period, string> = {
  week: 'Resultado semanal',
  month: 'Resultado mensual',
  '3m': 'Últimos 3 meses',
  year: 'Resultado anual',
  all: 'Resultado total',
  custom: 'Resultado',
};

export function periodTitle(period: Period, range: DayRange, today: Date = new Date()): string {
  switch (period) {
    case 'week':
      return `Semana del ${spanish(periodStart('week', today)!, 'D [de] MMMM')}`;
    case 'month':
      return spanish(today, 'MMMM YYYY');
    case 'year':
      return String(today.getFullYear());
    case '3m':
      return `Desde ${spanish(periodStart('3m', today)!, 'D MMM YYYY')}`;
    case 'custom': {
      const [from, to] = range;
      if (from === null) return 'Histórico';
      return to !== null && to !== from
        ? `${spanish(from, 'D MMM YYYY')} – ${spanish(to, 'D MMM YYYY')}`
        : spanish(from, 'D MMM YYYY');
    }
    default:
      return 'Histórico';
  }
}

/** The tiles a trend card keeps: those whose daily line says something on its own. */
const TREND_TILES: ReadonlySet<TileKey> = new Set([
  'winRate',
  'profitFactor',
  'greenDays',
  'streaks',
  'drawdown',
  'alpha',
]);
const MONEY_TILES: ReadonlySet<TileKey> = new Set(['net', 'avgWinLoss', 'bestDay', 'worstDay', 'drawdown']);

const toneOf = (color: string | undefined): Tone | undefined =>
  color === PROFIT ? 'up' : color === LOSS ? 'down' : undefined;

const joined = (parts: readonly TextPart[] | null): string | undefined =>
  parts && parts.length > 0 ? parts.map((part) => part.text).join(' / ') : undefined;

/** The card's shorter sub-lines where the dashboard says more than a tile of the card has room for. */
function cardSub(tile: TileView, kpis: Kpis, excursion: ExcursionSummary): string | undefined {
  switch (tile.key) {
    case 'streaks':
      return kpis.trades > 0 ? `Media ${meanRunText(kpis.winRuns)} / ${meanRunText(kpis.lossRuns)}` : undefined;
    case 'excursion':
      return excursion.n > 0 ? `pts · capturas ${sharePercent(excursion.captured)}` : undefined;
    case 'alpha':
    case 'rating':
      return undefined;
    default:
      return joined(tile.sub);
  }
}

/** One dashboard tile as the card draws it; a part takes the tile's colour when it has none of its own. */
function cardTile(tile: TileView, trend: TrendSpec | null, sub: string | undefined): KpiTileSpec {
  // "Media G / P" shows its loss under the win; the card shows both side by side.
  const both = tile.key === 'avgWinLoss' && tile.sub && tile.value[0]?.color === PROFIT;
  const parts = both ? [...tile.value, ...tile.sub!] : tile.value;
  const spec: KpiTileSpec = {
    label: tile.label,
    parts: parts.map((part) => {
      const tone = toneOf(part.color ?? tile.color);
      return tone ? { text: part.text, tone } : { text: part.text };
    }),
    money: MONEY_TILES.has(tile.key),
    trend,
    ...(tile.key === 'profitFactor' && { subMoney: true }),
  };
  return both || sub === undefined ? spec : { ...spec, sub };
}

export interface PeriodShareInputs {
  period: Period;
  range: DayRange;
  kpis: Kpis;
  days: PeriodCardData['days'];
  hypothetical: boolean;
  view: 'value' | 'trend';
  tiles: readonly TileView[];
  specs: Record<TileKey, TrendSpec> | null;
  excursion: ExcursionSummary;
  today?: Date;
}

export function periodCardData({
  period,
  range,
  kpis,
  days,
  hypothetical,
  view,
  tiles,
  specs,
  excursion,
  today,
}: PeriodShareInputs): PeriodCardData {
  const trend = view === 'trend';
  return {
    eyebrow: eyebrows[period],
    title: periodTitle(period, range, today),
    kpis,
    days,
    kpiOnly: true,
    hypothetical,
    view,
    tiles: tiles
      .filter((tile) => !trend || TREND_TILES.has(tile.key))
      .map((tile) => cardTile(tile, trend ? (specs?.[tile.key] ?? null) : null, cardSub(tile, kpis, excursion))),
  };
}

/** The month card of the calendar's month, over every trade the filters keep whatever the period. */
export function monthCardData(
  month: Date,
  unbounded: readonly ResultTrade[],
  mistakes: MistakeMap,
  perfect: boolean,
): PeriodCardData {
  const year = month.getFullYear();
  const index = month.getMonth();
  const prefix = monthPrefix(year, index);
  const trades = unbounded.filter((trade) => trade.day.startsWith(prefix));
  const rows = statRows(trades, mistakes, perfect);
  return {
    eyebrow: 'Resultado mensual',
    title: spanish(new Date(year, index, 1), 'MMMM YYYY'),
    kpis: computeKpis(rows),
    days: dailyResults(rows),
    kpiOnly: false,
    hypothetical: perfect && hasIdealResults(trades, mistakes),
    tiles: [],
    calendarMonth: { year, month: index },
  };
}
