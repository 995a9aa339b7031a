import { addDays, newYorkToUtc, weekday } from './calendar';
import { pad2 } from '../format/pad2';
import type { NewsEvent } from '../news/types';

const TUESDAY = 2;
const WEDNESDAY = 3;
const FRIDAY = 5;
// Months with a scheduled rate decision.
const FOMC_MONTHS = new Set([1, 3, 5, 6, 7, 9, 10, 12]);

interface Release {
  day: string;
  title: string;
  hour: number;
  minute: number;
}

function daysOfMonth(year: number, month: number): string[] {
  const first = `${year}-${pad2(month)}-01`;
  const days: string[] = [];
  for (let day = first; day.slice(0, 7) === first.slice(0, 7); day = addDays(day, 1)) days.push(day);
  return days;
}

const dayOfMonth = (day: string) => Number(day.slice(8, 10));

function releasesOfMonth(year: number, month: number): Release[] {
  const days = daysOfMonth(year, month);
  const at830 = (day: string, title: string): Release => ({ day, title, hour: 8, minute: 30 });
  const releases: Release[] = [];

  const firstFriday = days.find((d) => weekday(d) === FRIDAY)!;
  releases.push(at830(firstFriday, 'Non-Farm Employment Change'), at830(firstFriday, 'Unemployment Rate'));

  const cpiDay = days.find((d) => dayOfMonth(d) >= 10 && (weekday(d) === TUESDAY || weekday(d) === WEDNESDAY))!;
  releases.push(at830(cpiDay, 'CPI m/m'), at830(cpiDay, 'Core CPI m/m'), at830(addDays(cpiDay, 1), 'PPI m/m'));

  const retailDay = days.find((d) => dayOfMonth(d) >= 15 && weekday(d) >= 1 && weekday(d) <= 5)!;
  releases.push(at830(retailDay, 'Retail Sales m/m'));

  if (FOMC_MONTHS.has(month)) {
    // Every month has at least four Wednesdays, so the third always exists.
    const fomcDay = days.filter((d) => weekday(d) === WEDNESDAY)[2]!;
    releases.push(
      { day: fomcDay, title: 'Federal Funds Rate', hour: 14, minute: 0 },
      { day: fomcDay, title: 'FOMC Statement', hour: 14, minute: 0 },
    );
  }
  return releases;
}

/** The US high-impact releases dated from `first` to `last`, month by month. */
export function demoNews(first: string, last: string): NewsEvent[] {
  const rows: NewsEvent[] = [];
  let year = Number(first.slice(0, 4));
  let month = Number(first.slice(5, 7));
  const lastMonth = last.slice(0, 7);
  while (`${year}-${pad2(month)}` <= lastMonth) {
    for (const { day, title, hour, minute } of releasesOfMonth(year, month)) {
      if (day < first || day > last) continue;
      rows.push({
        id: `demo-${day}-${title}`,
        title,
        currency: 'USD',
        impact: 'High',
        time: newYorkToUtc(day, hour, minute),
        all_day: 0,
        forecast: null,
        previous: null,
        actual: null,
      });
    }
    [year, month] = month === 12 ? [year + 1, 1] : [year, month + 1];
  }
  return rows;
}
