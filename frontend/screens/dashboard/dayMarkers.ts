// What marks a calendar day: a mistake of a chosen account, and the news the user follows.
import type { Mistake } from '../../data/journal/types';
import type { NewsEvent } from '../../data/news/types';
import { clockTime } from '../news/spanishDates';
import { impactColors } from '../news/impact';

/** Days of a mistake (trade or day level) of one of the accounts. */
export function mistakeDays(mistakes: Iterable<Mistake>, accounts: ReadonlySet<string>): Set<string> {
  const days = new Set<string>();
  for (const mistake of mistakes) if (accounts.has(mistake.account)) days.add(mistake.day);
  return days;
}

/** The news icon's colour and tooltip lines for a day's shown events; null without events. */
export function newsMarker(events: readonly NewsEvent[]): { color: string; lines: string[] } | null {
  if (events.length === 0) return null;
  const has = (impact: NewsEvent['impact']) => events.some((event) => event.impact === impact);
  const color = has('High') ? impactColors.High : has('Holiday') ? impactColors.Holiday : impactColors.Medium;
  const lines = events.map(
    (event) => `${event.all_day ? 'Todo el día' : clockTime(event.time)} · ${event.currency} · ${event.title}`,
  );
  return { color, lines };
}
