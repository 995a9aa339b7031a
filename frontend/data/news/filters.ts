import { newsDay } from './newsDay';
import type { NewsEvent } from './types';

/** An empty currency choice lets every currency through; an empty impact choice lets nothing through. */
export function isRelevant(
  event: Pick<NewsEvent, 'currency' | 'impact'>,
  currencies: readonly string[],
  impacts: readonly string[],
): boolean {
  return (currencies.length === 0 || currencies.includes(event.currency)) && impacts.includes(event.impact);
}

/** Events keyed by their day, each day's events in the order given. */
export function groupByDay(events: readonly NewsEvent[]): Map<string, NewsEvent[]> {
  const byDay = new Map<string, NewsEvent[]>();
  for (const event of events) {
    const day = newsDay(event);
    const list = byDay.get(day);
    if (list) list.push(event);
    else byDay.set(day, [event]);
  }
  return byDay;
}
