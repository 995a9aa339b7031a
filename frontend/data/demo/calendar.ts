import { pad2 } from '../format/pad2';

const DAY_MS = 86_400_000;
const HOUR_MS = 3_600_000;

// Days are handled at 12:00 UTC so that adding days never trips over a time-zone change.
function noonUtc(day: string): number {
  return Date.UTC(Number(day.slice(0, 4)), Number(day.slice(5, 7)) - 1, Number(day.slice(8, 10)), 12);
}

export function addDays(day: string, n: number): string {
  return new Date(noonUtc(day) + n * DAY_MS).toISOString().slice(0, 10);
}

/** 0 for Sunday to 6 for Saturday. */
export function weekday(day: string): number {
  return new Date(noonUtc(day)).getUTCDay();
}

/** Every Monday to Friday from `first` to `last`, both included. */
export function weekdaysBetween(first: string, last: string): string[] {
  const days: string[] = [];
  for (let day = first; day <= last; day = addDays(day, 1)) {
    const wd = weekday(day);
    if (wd !== 0 && wd !== 6) days.push(day);
  }
  return days;
}

const newYorkHour = new Intl.DateTimeFormat('en-US', {
  timeZone: 'America/New_York',
  hour: '2-digit',
  hourCycle: 'h23',
});

/** Epoch ms of a wall-clock time in New York on `day`. */
export function newYorkToUtc(day: string, hour: number, minute: number): number {
  const u = Date.UTC(Number(day.slice(0, 4)), Number(day.slice(5, 7)) - 1, Number(day.slice(8, 10)), hour + 5, minute);
  const h = Number(newYorkHour.formatToParts(u).find((part) => part.type === 'hour')!.value);
  return u - (h - hour) * HOUR_MS;
}

const QUARTERLY_MONTHS = [3, 6, 9, 12];

/** The quarterly contract traded on `day`: it rolls on the 10th of the expiry month. */
export function contractCode(root: string, day: string): string {
  const year = Number(day.slice(0, 4));
  const month = Number(day.slice(5, 7));
  const dayOfMonth = Number(day.slice(8, 10));
  const expiry = QUARTERLY_MONTHS.find((m) => m > month || (m === month && dayOfMonth < 10));
  const [y, m] = expiry === undefined ? [year + 1, 3] : [year, expiry];
  return `${root}-${y}${pad2(m)}-CME`;
}
