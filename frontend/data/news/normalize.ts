import { parseIsoTime } from './isoTime';
import type { FeedItem, NewsEvent, NewsImpact } from './types';

const knownImpacts: ReadonlySet<string> = new Set(['High', 'Medium', 'Low', 'Holiday']);

/** Feed or imported items to `news_events` rows, in input order; items without title, country or a readable date are dropped. */
export function normalizeNews(items: readonly unknown[]): NewsEvent[] {
  const events: NewsEvent[] = [];
  for (const item of items) {
    const event = normalizeItem(item);
    if (event) events.push(event);
  }
  return events;
}

function normalizeItem(item: unknown): NewsEvent | null {
  if (typeof item !== 'object' || item === null) return null;
  const { title, country, date, impact, forecast, previous, actual } = item as FeedItem;
  if (!isFilledText(title) || !isFilledText(country) || !isFilledText(date)) return null;
  const time = parseIsoTime(date);
  if (!Number.isFinite(time)) return null;
  const knownImpact = typeof impact === 'string' && knownImpacts.has(impact);
  return {
    // Country and title exactly as given, so an id stays stable however the columns are cleaned up.
    id: `${country}|${title}|${date.slice(0, 10)}`,
    title: title.trim(),
    currency: country.toUpperCase(),
    impact: knownImpact ? (impact as NewsImpact) : 'Non-Economic',
    time,
    all_day: impact === 'Holiday' || date.includes('T00:00:00') ? 1 : 0,
    forecast: figure(forecast),
    previous: figure(previous),
    actual: figure(actual),
  };
}

function isFilledText(value: unknown): value is string {
  return typeof value === 'string' && value !== '';
}

/** A published figure as text; empty or absent is null. Numbers from imported JSON are kept as their text. */
function figure(value: unknown): string | null {
  if (typeof value === 'number' && Number.isFinite(value)) return String(value);
  return isFilledText(value) ? value : null;
}
