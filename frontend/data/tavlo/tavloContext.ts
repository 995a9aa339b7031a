import { createContext, useContext } from 'react';
import type { AccountRow } from '../db/accounts';
import type { TavloState } from './tavloStore';

export interface TavloContextValue extends TavloState {
  connectFolder(): Promise<void>;
  disconnectFolder(): Promise<void>;
  /** Rejects with the write's error, leaving the rows in memory as they were. */
  updateAccount(row: AccountRow): Promise<void>;
}

export const TavloContext = createContext<TavloContextValue | null>(null);

export function useTavlo(): TavloContextValue {
  const value = useContext(TavloContext);
  if (value === null) throw new Error('useTavlo outside TavloProvider');
  return value;
}
