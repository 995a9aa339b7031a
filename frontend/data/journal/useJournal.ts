import { createContext, useContext } from 'react';
import type { JournalOperations, JournalState } from './journalStore';
import type { NoteLookup, PhotoLookup, TagColorLookup } from './lookups';

/** Lookups into the current snapshot; each is replaced when the part of the journal it reads changes. */
export interface JournalLookups {
  getNote: NoteLookup;
  getPhotos: PhotoLookup;
  tagColorOf: TagColorLookup;
}

/** What the screens read from the journal: its state, lookups into it and the operations that change it. */
export type JournalContextValue = Omit<JournalState, 'ranges'> & JournalLookups & JournalOperations;

export const JournalContext = createContext<JournalContextValue | null>(null);

export function useJournal(): JournalContextValue {
  const value = useContext(JournalContext);
  if (!value) throw new Error('useJournal outside JournalProvider');
  return value;
}
