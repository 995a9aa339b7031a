// The ready-made ranges under the period picker's calendar, as local dates.
import { localDay } from '../../data/format/localDay';
import { addDays } from '../../data/rules/dates';
import type { DayRange } from './periods';

export function quickRanges(today: Date = new Date()): Array<{ label: string; range: DayRange }> {
  const day = localDay(today);
  const lastMonthEnd = new Date(today.getFullYear(), today.getMonth(), 0);
  const lastMonthStart = new Date(lastMonthEnd.getFullYear(), lastMonthEnd.getMonth(), 1);
  return [
    { label: 'Últimos 7 días', range: [addDays(day, -6), day] },
    { label: 'Últimos 30 días', range: [addDays(day, -29), day] },
    { label: 'Mes pasado', range: [localDay(lastMonthStart), localDay(lastMonthEnd)] },
  ];
}
