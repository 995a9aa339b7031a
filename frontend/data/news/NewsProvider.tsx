import { useCallback, useEffect, useMemo, useState, type ReactNode } from 'react';
import { getHost } from '../../host/host';
import { prefNames } from '../db/keys';
import { usePref } from '../db/prefs';
import { failureText } from '../format/errorText';
import { fetchNewsFeed } from './feed';
import { groupByDay, isRelevant } from './filters';
import { listNews } from './store';
import type { NewsEvent } from './types';
import { NewsContext, type NewsContextValue } from './useNews';

export const newsRefreshIntervalMs = 10_800_000;

// A preference edited by hand may hold anything; the filters need a list.
const listOr = (value: unknown, fallback: string[]) => (Array.isArray(value) ? (value as string[]) : fallback);

export function NewsProvider({ children }: { children: ReactNode }) {
  const [events, setEvents] = useState<NewsEvent[]>([]);
  const [lastFetch, setLastFetch] = useState<number | null>(null);
  const [error, setError] = useState<string | null>(null);
  const { newsCurrencies, newsImpacts } = prefNames;
  const [storedCurrencies, setCurrencies] = usePref<string[]>(newsCurrencies.key, newsCurrencies.fallback);
  const [storedImpacts, setImpacts] = usePref<string[]>(newsImpacts.key, newsImpacts.fallback);
  const currencies = listOr(storedCurrencies, newsCurrencies.fallback);
  const impacts = listOr(storedImpacts, newsImpacts.fallback);

  // A failed fetch still shows what is stored; a good reload leaves the fetch's error in place.
  const refresh = useCallback(async () => {
    if (!getHost().capabilities.desktop) return;
    try {
      await fetchNewsFeed();
      setLastFetch(Date.now());
      setError(null);
    } catch (failure) {
      setError(failureText(failure));
    }
    try {
      setEvents(await listNews());
    } catch (failure) {
      setError(failureText(failure));
    }
  }, []);

  useEffect(() => {
    void refresh();
    const timer = setInterval(() => void refresh(), newsRefreshIntervalMs);
    return () => clearInterval(timer);
  }, [refresh]);

  const byDay = useMemo(() => groupByDay(events), [events]);
  const relevant = useCallback((event: NewsEvent) => isRelevant(event, currencies, impacts), [currencies, impacts]);

  const value = useMemo<NewsContextValue>(
    () => ({ events, byDay, lastFetch, error, refresh, currencies, setCurrencies, impacts, setImpacts, relevant }),
    [events, byDay, lastFetch, error, refresh, currencies, setCurrencies, impacts, setImpacts, relevant],
  );
  return <NewsContext.Provider value={value}>{children}</NewsContext.Provider>;
}
