// ISO 8601 date or date-time: YYYY-MM-DD, optionally followed by THH:mm[:ss[.fff]] and Z or an offset
// (±HH:mm, ±HHmm or ±HH). Read by hand rather than by Date.parse so every web engine agrees on the result.
const isoPattern =
  /^(\d{4})-(\d{2})-(\d{2})(?:T(\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d+))?)?(Z|[+-]\d{2}(?::?\d{2})?)?)?$/;

/**
 * Epoch milliseconds of an ISO date text, or NaN when it is not one.
 * A date alone is midnight UTC, so a day never shifts with the computer's time zone; a date-time without an
 * offset is the computer's local time; with Z or an offset it is that instant.
 */
export function parseIsoTime(text: string): number {
  const m = isoPattern.exec(text);
  if (!m) return NaN;
  const [, y, mo, d, h, mi, s, frac, zone] = m;
  const year = Number(y);
  const month = Number(mo) - 1;
  const day = Number(d);
  const hour = Number(h ?? 0);
  const minute = Number(mi ?? 0);
  const second = Number(s ?? 0);
  const ms = frac ? Math.floor(Number(`0.${frac}`) * 1000) : 0;
  if (!validDate(year, month, day) || hour > 23 || minute > 59 || second > 59) return NaN;

  if (h === undefined) return utcTime(year, month, day, 0, 0, 0, 0);
  if (zone === undefined) {
    const local = new Date(0);
    local.setFullYear(year, month, day);
    local.setHours(hour, minute, second, ms);
    return local.getTime();
  }
  const offset = offsetMinutes(zone);
  return offset === null ? NaN : utcTime(year, month, day, hour, minute, second, ms) - offset * 60_000;
}

// No place on Earth is further than 14 hours from UTC.
const MAX_OFFSET_MINUTES = 14 * 60;

/** The offset from UTC in minutes, or null when no clock on Earth shows it ("+23:99", "-15:00"). */
function offsetMinutes(zone: string): number | null {
  if (zone === 'Z') return 0;
  const sign = zone[0] === '-' ? -1 : 1;
  const digits = zone.slice(1).replace(':', '');
  const hours = Number(digits.slice(0, 2));
  const minutes = Number(digits.slice(2) || 0);
  const total = hours * 60 + minutes;
  return minutes > 59 || total > MAX_OFFSET_MINUTES ? null : sign * total;
}

function utcTime(y: number, mo: number, d: number, h: number, mi: number, s: number, ms: number): number {
  const date = new Date(0);
  date.setUTCFullYear(y, mo, d);
  date.setUTCHours(h, mi, s, ms);
  return date.getTime();
}

function validDate(year: number, month: number, day: number): boolean {
  const date = new Date(utcTime(year, month, day, 0, 0, 0, 0));
  return date.getUTCMonth() === month && date.getUTCDate() === day;
}
