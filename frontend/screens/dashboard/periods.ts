// The summary's periods: which days a period covers, as local dates "YYYY-MM-DD" compared with a trade's day as text.
import { localDay } from '../../data/format/localDay';
import { addDays } from '../../data/rules/dates';
import { pad2 } from '../../data/format/pad2';
import { SHORT_MONTHS } from '../../data/format/spanishMonths';

export type Period = 'week' | 'month' | '3m' | 'year' | 'all' | 'custom';
export type DayRange = [string | null, string | null];

export const periodOptions: ReadonlyArray<{ value: Period; label: string }> = [
  { value: 'week', label: 'Semana' },
  { value: 'month', label: 'Mes' },
  { value: '3m', label: '3 meses' },
  { value: 'year', label: 'Año' },
  { value: 'all', label: 'Todo' },
  { value: 'custom', label: 'Personalizado' },
];

export interface DayBounds {
  from: string | null;
  to: string | null;
}

/** The first day of a named period that ends today; null for "all" and "custom". */
export function periodStart(period: Period, today: Date = new Date()): string | null {
  const year = today.getFullYear();
  const month = today.getMonth();
  switch (period) {
    case 'week':
      return addDays(localDay(today), -((today.getDay() + 6) % 7));
    case 'month':
      return `${year}-${pad2(month + 1)}-01`;
    case '3m': {
      // Three calendar months back, the day clamped to the end of a shorter month (31 May -> 28/29 February).
      const lastOfTarget = new Date(year, month - 2, 0).getDate();
      return localDay(new Date(year, month - 3, Math.min(today.getDate(), lastOfTarget)));
    }
    case 'year':
      return `${year}-01-01`;
    default:
      return null;
  }
}

export function periodBounds(period: Period, range: DayRange, today: Date = new Date()): DayBounds {
  if (period === 'custom') return { from: range[0], to: range[1] ?? range[0] };
  return { from: periodStart(period, today), to: null };
}

/** Inclusive; a null bound leaves that end open. */
export const withinBounds = (day: string, { from, to }: DayBounds): boolean =>
  (from === null || day >= from) && (to === null || day <= to);

/** "5 ene 26" for "2026-01-05". */
const shortDay = (day: string): string =>
  `${Number(day.slice(8, 10))} ${SHORT_MONTHS[Number(day.slice(5, 7)) - 1]} ${day.slice(2, 4)}`;

export function rangeLabel([start, end]: DayRange): string {
  if (start === null) return 'Personalizado';
  return end !== null && end !== start ? `${shortDay(start)} – ${shortDay(end)}` : shortDay(start);
}
