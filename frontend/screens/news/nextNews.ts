import type { NewsEvent } from '../../data/news/types';

/** How long an event stays in the banner after its time. */
const STAYS_MS = 120_000;
const SOON_MS = 900_000;

export type NextNewsState = 'now' | 'soon' | 'later';

type BannerEvent = Pick<NewsEvent, 'time' | 'all_day' | 'impact'>;

export interface NextNews<E extends BannerEvent = NewsEvent> {
  next: E;
  /** Every candidate released at exactly the same instant as `next`, `next` first. */
  group: E[];
  left: number;
  state: NextNewsState;
}

/** The next timed release (all-day events and holidays never count), or null when none is ahead. */
export function nextNews<E extends BannerEvent>(events: readonly E[], now: number): NextNews<E> | null {
  const candidates = events
    .filter((event) => !event.all_day && event.impact !== 'Holiday' && event.time > now - STAYS_MS)
    .sort((a, b) => a.time - b.time);
  const next = candidates[0];
  if (!next) return null;
  const left = next.time - now;
  return {
    next,
    group: candidates.filter((event) => event.time === next.time),
    left,
    state: left <= 0 ? 'now' : left < SOON_MS ? 'soon' : 'later',
  };
}

/** "USD · CPI m/m  |  USD · Core CPI m/m". */
export const groupText = (group: readonly Pick<NewsEvent, 'currency' | 'title'>[]): string =>
  group.map((event) => `${event.currency} · ${event.title}`).join('  |  ');
