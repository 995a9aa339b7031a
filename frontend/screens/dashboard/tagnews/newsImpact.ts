// How the trading days went with and without a high-impact US-dollar release, within the stored calendar's dates.
import { newsDay } from '../../../data/news/newsDay';
import type { NewsEvent } from '../../../data/news/types';

export interface DayStats {
  days: number;
  trades: number;
  /** Mean net per day; 0 without days. */
  avgDay: number;
}

export interface WeekImpact extends DayStats {
  week: number;
  withNews: DayStats;
  withoutNews: DayStats;
  /** Up to three titles, most frequent by days first. */
  events: string[];
}

export interface NewsImpact {
  withNews: DayStats;
  withoutNews: DayStats;
  coverage: { from: string; to: string } | null;
  /** Trading days outside the coverage. */
  outside: number;
  byWeek: WeekImpact[];
}

type ImpactEvent = Pick<NewsEvent, 'title' | 'currency' | 'impact' | 'time' | 'all_day'>;

/** Days 1–7 are week 1, … 29–31 week 5. */
export const weekOfMonth = (day: string): number => Math.ceil(Number(day.slice(8, 10)) / 7);

export const usdHighNews = <T extends ImpactEvent>(events: readonly T[]): T[] =>
  events.filter((event) => event.impact === 'High' && event.currency === 'USD');

function statsOf(
  days: readonly string[],
  nets: ReadonlyMap<string, number>,
  trades: ReadonlyMap<string, number>,
): DayStats {
  let net = 0;
  let count = 0;
  for (const day of days) {
    net += nets.get(day) ?? 0;
    count += trades.get(day) ?? 0;
  }
  return { days: days.length, trades: count, avgDay: days.length > 0 ? net / days.length : 0 };
}

/** Titles by the number of days on which they occur; ties keep their first appearance. */
function topTitles(days: readonly string[], titlesByDay: ReadonlyMap<string, Set<string>>): string[] {
  const counts = new Map<string, number>();
  for (const day of days) {
    for (const title of titlesByDay.get(day) ?? []) counts.set(title, (counts.get(title) ?? 0) + 1);
  }
  return [...counts]
    .sort((a, b) => b[1] - a[1])
    .slice(0, 3)
    .map(([title]) => title);
}

export function newsImpact(
  events: readonly ImpactEvent[],
  nets: ReadonlyMap<string, number>,
  trades: ReadonlyMap<string, number>,
): NewsImpact {
  const titlesByDay = new Map<string, Set<string>>();
  for (const event of usdHighNews(events)) {
    const day = newsDay(event);
    let titles = titlesByDay.get(day);
    if (!titles) titlesByDay.set(day, (titles = new Set()));
    titles.add(event.title);
  }
  const newsDays = [...titlesByDay.keys()].sort();
  const [from] = newsDays;
  const to = newsDays.at(-1);
  const coverage = from !== undefined && to !== undefined ? { from, to } : null;
  const tradingDays = [...nets.keys()].sort();
  const covered = coverage ? tradingDays.filter((day) => day >= coverage.from && day <= coverage.to) : [];

  const split = (days: readonly string[]) => ({
    withNews: statsOf(
      days.filter((day) => titlesByDay.has(day)),
      nets,
      trades,
    ),
    withoutNews: statsOf(
      days.filter((day) => !titlesByDay.has(day)),
      nets,
      trades,
    ),
  });
  const byWeek = [1, 2, 3, 4, 5].map((week) => {
    const days = covered.filter((day) => weekOfMonth(day) === week);
    return { week, ...statsOf(days, nets, trades), ...split(days), events: topTitles(days, titlesByDay) };
  });
  return { ...split(covered), coverage, outside: tradingDays.length - covered.length, byWeek };
}
