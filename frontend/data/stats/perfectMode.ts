import { setPref } from '../db/prefs';

// Perfect mode: results as they would have been without the mistakes marked in the journal.
const STORAGE_KEY = 'tavlo.withoutMistakes';
const subscribers = new Set<() => void>();

/** Only the exact text "true" turns perfect mode on. */
export const isPerfectModeText = (text: string | null): boolean => text === 'true';

export function getWithoutMistakes(): boolean {
  try {
    return isPerfectModeText(localStorage.getItem(STORAGE_KEY));
  } catch {
    return false;
  }
}

export function setWithoutMistakes(on: boolean): void {
  setPref(STORAGE_KEY, on ? 'true' : 'false');
  for (const notify of [...subscribers]) notify();
}

export function subscribeWithoutMistakes(notify: () => void): () => void {
  subscribers.add(notify);
  return () => {
    subscribers.delete(notify);
  };
}
