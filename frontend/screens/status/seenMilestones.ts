// The notices the user has closed. The list only grows: an id of an account that is gone stays harmlessly.
import { useSyncExternalStore } from 'react';
import { setPref } from '../../data/db/prefs';

const STORAGE_KEY = 'tavlo.accounts.seenMilestones';
const subscribers = new Set<() => void>();
let seen: ReadonlySet<string> | null = null;

function readStored(): string[] {
  try {
    const stored: unknown = JSON.parse(localStorage.getItem(STORAGE_KEY) ?? '[]');
    return Array.isArray(stored) ? stored.filter((id): id is string => typeof id === 'string') : [];
  } catch {
    return [];
  }
}

/** Read on first use, after start-up has restored the preferences from the database. */
export function seenMilestones(): ReadonlySet<string> {
  seen ??= new Set(readStored());
  return seen;
}

export function markMilestoneSeen(id: string): void {
  const current = seenMilestones();
  if (current.has(id)) return;
  seen = new Set([...current, id]);
  setPref(STORAGE_KEY, JSON.stringify([...seen]));
  for (const notify of [...subscribers]) notify();
}

function subscribe(notify: () => void): () => void {
  subscribers.add(notify);
  return () => {
    subscribers.delete(notify);
  };
}

export const useSeenMilestones = (): ReadonlySet<string> => useSyncExternalStore(subscribe, seenMilestones);
