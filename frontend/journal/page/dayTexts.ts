// The texts of the journal page that are built from the day list.
import dayjs from 'dayjs';
import 'dayjs/locale/es';
import type { Note } from '../../data/journal/types';
import type { JournalDay } from './journalDays';

const listDates = new Map<string, string>();

/** "lun. 3 mar 2025"; shown with each word capitalised. Each day is written once: the list shows every traded
 *  day on each draw, and formatting a date costs more than drawing its entry. */
export function listDate(day: string): string {
  let text = listDates.get(day);
  if (text === undefined) listDates.set(day, (text = dayjs(day).locale('es').format('ddd D MMM YYYY')));
  return text;
}

/** "lunes 3 de marzo 2025"; shown with each word capitalised. */
export const titleDate = (day: string): string => dayjs(day).locale('es').format('dddd D [de] MMMM YYYY');

/** "12 días · 30 trades", over the listed days. */
export function listCountText(days: readonly JournalDay[]): string {
  const trades = days.reduce((sum, day) => sum + day.trades.length, 0);
  return `${days.length} ${days.length === 1 ? 'día' : 'días'} · ${trades} trades`;
}

/** "3 trades · 1 abierto · nota" under a listed day. */
export function dayEntryText(day: JournalDay, note: Note | undefined): string {
  let text = `${day.trades.length} trades`;
  if (day.open > 0) text += ` · ${day.open} abierto`;
  if (note?.content) text += ' · nota';
  return text;
}
