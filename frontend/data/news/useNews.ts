import { createContext, useContext } from 'react';
import type { NewsState } from './newsStore';
import type { NewsEvent } from './types';

export interface NewsContextValue extends NewsState {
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
