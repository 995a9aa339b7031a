import { createContext, useContext } from 'react';
import type { JournalOperations, JournalState } from './journalStore';

/** What the screens read from the journal: its state and the operations that change it. */
export type JournalContextValue = Omit<JournalState, 'ranges'> & JournalOperations;

export const JournalContext = createContext<JournalContextValue | null>(null);

export function useJournal(): JournalContextValue {
  const value = useContext(JournalContext);
  if (!value) throw new Error('useJournal outside JournalProvider');
  return value;
}
