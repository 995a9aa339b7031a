// The stored economic calendar in memory, and the fetch that renews it. React only subscribes (NewsProvider).
import { getHost } from '../../host/host';
import { failureText } from '../format/errorText';
import { createListeners } from '../store/listeners';
import { fetchNewsFeed } from './feed';
import { groupByDay } from './filters';
import { listNews } from './store';
import type { NewsEvent } from './types';

export interface NewsState {
  /** Every stored event, oldest first. */
  events: NewsEvent[];
  /** Day "YYYY-MM-DD" (by `newsDay`) to that day's events. */
  byDay: Map<string, NewsEvent[]>;
  /** Epoch milliseconds of the last successful feed fetch since the store was made. */
  lastFetch: number | null;
  error: string | null;
}

export function createNewsStore() {
  let state: NewsState = { events: [], byDay: new Map(), lastFetch: null, error: null };
  const listeners = createListeners();

  const publish = (change: Partial<NewsState>) => {
    state = { ...state, ...change };
    if (change.events) state.byDay = groupByDay(change.events);
    listeners.notify();
  };

  return {
    getState: () => state,
    subscribe: listeners.subscribe,

    /** Fetches the feed, then reloads what is stored: a failed fetch still shows the stored events, and a good
     * reload leaves the fetch's error in place. Nothing outside the desktop. */
    async refresh(): Promise<void> {
      if (!getHost().capabilities.desktop) return;
      try {
        await fetchNewsFeed();
        publish({ lastFetch: Date.now(), error: null });
      } catch (failure) {
        publish({ error: failureText(failure) });
      }
      try {
        publish({ events: await listNews() });
      } catch (failure) {
        publish({ error: failureText(failure) });
      }
    },
  };
}

export type NewsStore = ReturnType<typeof createNewsStore>;
