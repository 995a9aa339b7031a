// Spanish date texts built by hand, so that every engine writes them alike (abbreviations without a point, the
// weekday with one, as the page shows them).

import { pad2 } from '../../data/format/pad2';
import { MONTHS, SHORT_MONTHS } from '../../data/format/spanishMonths';

const WEEKDAYS = ['domingo', 'lunes', 'martes', 'miércoles', 'jueves', 'viernes', 'sábado'];
const SHORT_WEEKDAYS = ['dom.', 'lun.', 'mar.', 'mié.', 'jue.', 'vie.', 'sáb.'];

/** Local "HH:mm". */
export function clockTime(ms: number): string {
  const d = new Date(ms);
  return `${pad2(d.getHours())}:${pad2(d.getMinutes())}`;
}

/** Local "vie. 14, 08:30". */
export function shortDayAndTime(ms: number): string {
  const d = new Date(ms);
  return `${SHORT_WEEKDAYS[d.getDay()]} ${d.getDate()}, ${clockTime(ms)}`;
}

/** "13 ene – 19 ene 2025" for the week starting on the given Monday. */
export function weekLabel(monday: Date): string {
  const sunday = new Date(monday.getFullYear(), monday.getMonth(), monday.getDate() + 6);
  const start = `${monday.getDate()} ${SHORT_MONTHS[monday.getMonth()]}`;
  return `${start} – ${sunday.getDate()} ${SHORT_MONTHS[sunday.getMonth()]} ${sunday.getFullYear()}`;
}

/** "Lunes 13 de enero" for the day "YYYY-MM-DD". */
export function dayHeading(day: string): string {
  const d = new Date(`${day}T12:00:00Z`);
  const text = `${WEEKDAYS[d.getUTCDay()]} ${d.getUTCDate()} de ${MONTHS[d.getUTCMonth()]}`;
  return text.charAt(0).toUpperCase() + text.slice(1);
}
