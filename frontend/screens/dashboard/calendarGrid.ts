// The month calendar's grid: weeks from Monday to Sunday, with the month's and each week's totals.
import { itemAt } from '../../data/list/itemAt';
import { addDays } from '../../data/rules/dates';
import type { DailyResult } from '../../data/stats/kpis';
import { pad2 } from '../../data/format/pad2';
import { MONTHS } from '../../data/format/spanishMonths';

export const WEEKDAY_HEADINGS = ['Lun', 'Mar', 'Mié', 'Jue', 'Vie', 'Sáb', 'Dom', 'Semana'];

/** "YYYY-MM" of a month numbered 0..11. */
export const monthPrefix = (year: number, month: number): string => `${year}-${pad2(month + 1)}`;

/** "Marzo 2026". */
export const monthHeading = (year: number, month: number): string => {
  const name = itemAt(MONTHS, month);
  return `${name.charAt(0).toUpperCase()}${name.slice(1)} ${year}`;
};

/** The dates of the weeks that hold the month, Monday first: 4 to 6 rows of 7 days. */
export function monthGrid(year: number, month: number): string[][] {
  const lead = (new Date(year, month, 1).getDay() + 6) % 7;
  const length = new Date(year, month + 1, 0).getDate();
  const start = addDays(`${monthPrefix(year, month)}-01`, -lead);
  return Array.from({ length: Math.ceil((lead + length) / 7) }, (_, row) =>
    Array.from({ length: 7 }, (_, column) => addDays(start, row * 7 + column)),
  );
}

export function monthTotal(days: readonly DailyResult[], year: number, month: number): number {
  const prefix = monthPrefix(year, month);
  return days.reduce((sum, day) => (day.day.startsWith(prefix) ? sum + day.net : sum), 0);
}

/** A row's net and trades over every date that has a result, neighbouring months included. */
export function weekTotal(
  dates: readonly string[],
  byDay: ReadonlyMap<string, DailyResult>,
): { net: number; trades: number } {
  let net = 0;
  let trades = 0;
  for (const date of dates) {
    const result = byDay.get(date);
    if (result) {
      net += result.net;
      trades += result.trades;
    }
  }
  return { net, trades };
}

/** Percent of winners of a day, 0 for a day without trades. */
export const dayWinRate = (result: DailyResult): number =>
  result.trades > 0 ? Math.round((result.wins / result.trades) * 100) : 0;

export type DayTone = 'teal' | 'red' | 'gray';

export const dayTone = (result: DailyResult | undefined): DayTone | null =>
  result == null ? null : result.net > 0 ? 'teal' : result.net < 0 ? 'red' : 'gray';
