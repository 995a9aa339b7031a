import { newsDay } from './newsDay';
import type { NewsEdge, NewsEvent } from './types';

/**
 * For each event title on whose days the user traded: how those days went against the user's average day.
 * A title needs 3 traded days for a verdict; it is "better" or "worse" only beyond a quarter of a standard
 * deviation of all day results from their mean.
 */
export function newsEdge(
  events: readonly Pick<NewsEvent, 'title' | 'time' | 'all_day'>[],
  dayNet: ReadonlyMap<string, number>,
): Map<string, NewsEdge> {
  const results = [...dayNet.values()];
  const baseline = mean(results);
  const sd = Math.sqrt(mean(results.map((value) => (value - baseline) ** 2)));
  const margin = 0.25 * sd;

  const daysByTitle = new Map<string, Set<string>>();
  for (const event of events) {
    const day = newsDay(event);
    if (!dayNet.has(day)) continue;
    let days = daysByTitle.get(event.title);
    if (!days) daysByTitle.set(event.title, (days = new Set()));
    days.add(day);
  }

  const edges = new Map<string, NewsEdge>();
  for (const [title, days] of daysByTitle) {
    const values = [...days].map((day) => dayNet.get(day)!);
    const avgDay = mean(values);
    const verdict =
      values.length < 3
        ? 'few'
        : avgDay > baseline + margin
          ? 'better'
          : avgDay < baseline - margin
            ? 'worse'
            : 'neutral';
    const dayWinRate = values.filter((value) => value > 0).length / values.length;
    edges.set(title, { title, days: values.length, avgDay, dayWinRate, baseline, verdict });
  }
  return edges;
}

function mean(values: readonly number[]): number {
  return values.length === 0 ? 0 : values.reduce((sum, value) => sum + value, 0) / values.length;
}
