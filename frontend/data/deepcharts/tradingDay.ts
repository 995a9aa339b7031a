// Built once: constructing a formatter costs far more than using one, and this runs per history trade.
const chicago = new Intl.DateTimeFormat('en-US', {
  timeZone: 'America/Chicago',
  year: 'numeric',
  month: 'numeric',
  day: 'numeric',
  hour: 'numeric',
  hourCycle: 'h23',
});

const SESSION_CLOSE_HOUR = 17;
const DAY_MS = 86_400_000;

/**
 * The exchange day of an instant: the America/Chicago date, moved to the next day from 17:00 Chicago time
 * (so Friday evening belongs to Saturday, Sunday evening to Monday).
 */
export function tradingDay(ms: number): string {
  let year = 0;
  let month = 0;
  let day = 0;
  let hour = 0;
  for (const part of chicago.formatToParts(ms)) {
    if (part.type === 'year') year = Number(part.value);
    else if (part.type === 'month') month = Number(part.value);
    else if (part.type === 'day') day = Number(part.value);
    else if (part.type === 'hour') hour = Number(part.value);
  }
  let date = Date.UTC(year, month - 1, day);
  if (hour >= SESSION_CLOSE_HOUR) date += DAY_MS;
  return new Date(date).toISOString().slice(0, 10);
}
