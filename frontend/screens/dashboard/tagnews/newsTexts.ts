// The news-impact panel's texts.
import dayjs from 'dayjs';
import 'dayjs/locale/es';
import type { DayStats, NewsImpact } from './newsImpact';

/** "3 días · 7 trades", "1 día · 2 trades" or "sin días". */
export function daysLine(stats: DayStats): string {
  if (stats.days === 0) return 'sin días';
  return `${stats.days} ${stats.days === 1 ? 'día' : 'días'} · ${stats.trades} trades`;
}

/** "días 29–31": the last week always ends at 31. */
export const weekDaysLabel = (week: number): string => `días ${(week - 1) * 7 + 1}–${Math.min(31, week * 7)}`;

const shortDate = (day: string): string => dayjs(day).locale('es').format('D MMM YY');

/** Which dates the calendar covers, how many trading days fall outside, and a warning for a small sample. */
export function coverageLine(impact: NewsImpact): string {
  let text = impact.coverage
    ? `Noticias cargadas del ${shortDate(impact.coverage.from)} al ${shortDate(impact.coverage.to)}.`
    : 'Sin noticias cargadas.';
  if (impact.outside === 1) text += ' 1 día operado fuera de esas fechas no cuenta.';
  else if (impact.outside >= 2) text += ` ${impact.outside} días operados fuera de esas fechas no cuentan.`;
  if (impact.withNews.days + impact.withoutNews.days < 20) text += ' Aún hay pocos días: tómalo como orientación.';
  return text;
}
