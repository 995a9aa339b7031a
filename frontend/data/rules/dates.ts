// Calendar days "YYYY-MM-DD". Arithmetic is done at 12:00 UTC so no time zone or clock change can move a day.

const DAY_MS = 86_400_000;

const noonUtc = (day: string): number => Date.parse(`${day}T12:00:00Z`);

export function addDays(day: string, n: number): string {
  return new Date(noonUtc(day) + n * DAY_MS).toISOString().slice(0, 10);
}

/** Whole days from `from` to `to`, negative when `to` is earlier. */
export function daysBetween(from: string, to: string): number {
  return Math.round((noonUtc(to) - noonUtc(from)) / DAY_MS);
}

const pad2 = (n: number): string => String(n).padStart(2, '0');

/** The local calendar date: the rules' "today" (not the trading day). */
export function localDay(now: Date = new Date()): string {
  return `${now.getFullYear()}-${pad2(now.getMonth() + 1)}-${pad2(now.getDate())}`;
}
