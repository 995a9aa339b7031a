import { useCallback, useEffect, useMemo, useState, useSyncExternalStore, type ReactNode } from 'react';
import { prefNames } from '../db/keys';
import { prefStore, readStringList, usePrefStore } from '../db/prefStore';
import { isRelevant } from './filters';
import { createNewsStore } from './newsStore';
import type { NewsEvent } from './types';
import { NewsContext, type NewsContextValue } from './useNews';

export const newsRefreshIntervalMs = 10_800_000;

const currencyStore = prefStore(prefNames.newsCurrencies, readStringList);
const impactStore = prefStore(prefNames.newsImpacts, readStringList);

/** Serves the stored calendar and the user's filters; fetches the feed at mount and every three hours after. */
export function NewsProvider({ children }: { children: ReactNode }) {
  const [store] = useState(createNewsStore);
  const state = useSyncExternalStore(store.subscribe, store.getState);
  const [currencies, setCurrencies] = usePrefStore(currencyStore);
  const [impacts, setImpacts] = usePrefStore(impactStore);

  useEffect(() => {
    void store.refresh();
    const timer = setInterval(() => void store.refresh(), newsRefreshIntervalMs);
    return () => clearInterval(timer);
  }, [store]);

  const relevant = useCallback((event: NewsEvent) => isRelevant(event, currencies, impacts), [currencies, impacts]);

  const value = useMemo<NewsContextValue>(
    () => ({ ...state, refresh: store.refresh, currencies, setCurrencies, impacts, setImpacts, relevant }),
    [state, store, currencies, setCurrencies, impacts, setImpacts, relevant],
  );
  return <NewsContext.Provider value={value}>{children}</NewsContext.Provider>;
}
