// Calendar days "YYYY-MM-DD". Arithmetic is done at 12:00 UTC so no time zone or clock change can move a day.

const DAY_MS = 86_400_000;
const DAY_PATTERN = /^(\d{4})-(\d{2})-(\d{2})$/;

/** Noon UTC of a day, or NaN when the text is no calendar date ("2025-13-45", "2025-02-30"). Read by hand:
 *  engines disagree on what Date.parse makes of an impossible day (one rolls it over, another refuses it). */
function noonUtc(day: string): number {
  const m = DAY_PATTERN.exec(day);
  if (!m) return NaN;
  const [year, month, date] = [Number(m[1]), Number(m[2]) - 1, Number(m[3])];
  const time = Date.UTC(year, month, date, 12);
  const back = new Date(time);
  return back.getUTCFullYear() === year && back.getUTCMonth() === month && back.getUTCDate() === date ? time : NaN;
}

/** Whether a text is a real calendar day in the form "YYYY-MM-DD". */
export const isCalendarDay = (day: string): boolean => !Number.isNaN(noonUtc(day));

/** The day n days later; a text that is no calendar day, or a step past the calendar's end, gives the day back
 *  as it is rather than throwing. */
export function addDays(day: string, n: number): string {
  const date = new Date(noonUtc(day) + n * DAY_MS);
  return Number.isNaN(date.getTime()) ? day : date.toISOString().slice(0, 10);
}

/** Whole days from `from` to `to`, negative when `to` is earlier; NaN when either is no calendar day. */
export function daysBetween(from: string, to: string): number {
  return Math.round((noonUtc(to) - noonUtc(from)) / DAY_MS);
}
