import { createContext, useContext } from 'react';
import type { NewsEvent } from './types';

export interface NewsContextValue {
  /** Every stored event, oldest first. */
  events: NewsEvent[];
  /** Day "YYYY-MM-DD" (by `newsDay`) to that day's events. */
  byDay: Map<string, NewsEvent[]>;
  /** Epoch milliseconds of the last successful feed fetch since mount. */
  lastFetch: number | null;
  error: string | null;
  refresh(): Promise<void>;
  currencies: string[];
  setCurrencies(currencies: string[]): void;
  impacts: string[];
  setImpacts(impacts: string[]): void;
  relevant(event: NewsEvent): boolean;
}

export const NewsContext = createContext<NewsContextValue | null>(null);

export function useNews(): NewsContextValue {
  const value = useContext(NewsContext);
  if (!value) throw new Error('useNews outside NewsProvider');
  return value;
}
