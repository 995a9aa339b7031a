import { localDay } from '../../data/format/localDay';
import { addDays } from '../../data/rules/dates';

/** Monday 00:00 local of the date's week. */
export function weekStart(date: Date): Date {
  return new Date(date.getFullYear(), date.getMonth(), date.getDate() - ((date.getDay() + 6) % 7));
}

/** The Monday `weeks` weeks away; built from the calendar date so a clock change cannot shift it. */
export function shiftWeek(monday: Date, weeks: number): Date {
  return new Date(monday.getFullYear(), monday.getMonth(), monday.getDate() + 7 * weeks);
}

/** The seven days "YYYY-MM-DD" of the week, Monday first. */
export function weekDays(monday: Date): string[] {
  const first = localDay(monday);
  return Array.from({ length: 7 }, (_, index) => addDays(first, index));
}
