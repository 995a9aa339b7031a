// Stand-in for the shared trading-day rule until it lands in data/deepcharts.
const chicagoParts = new Intl.DateTimeFormat('en-CA', {
  timeZone: 'America/Chicago',
  year: 'numeric',
  month: '2-digit',
  day: '2-digit',
  hour: '2-digit',
  hourCycle: 'h23',
});

export function tradingDay(time: number): string {
  const parts = Object.fromEntries(chicagoParts.formatToParts(time).map((p) => [p.type, p.value]));
  const date = new Date(Date.UTC(Number(parts.year), Number(parts.month) - 1, Number(parts.day)));
  if (Number(parts.hour) >= 17) date.setUTCDate(date.getUTCDate() + 1);
  return date.toISOString().slice(0, 10);
}
