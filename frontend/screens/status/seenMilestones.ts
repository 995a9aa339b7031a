// The notices the user has closed. The list only grows: an id of an account that is gone stays harmlessly.
import { useSyncExternalStore } from 'react';
import { prefNames } from '../../data/db/keys';
import { prefStore, readStringList } from '../../data/db/prefStore';

const seenStore = prefStore(prefNames.seenMilestones, readStringList);
let lastIds: string[] | null = null;
let seen: ReadonlySet<string> = new Set();

/** The same set until the stored list changes. */
export function seenMilestones(): ReadonlySet<string> {
  const ids = seenStore.get();
  if (ids !== lastIds) {
    lastIds = ids;
    seen = new Set(ids);
  }
  return seen;
}

export function markMilestoneSeen(id: string): void {
  const current = seenMilestones();
  if (!current.has(id)) seenStore.set([...current, id]);
}

export const useSeenMilestones = (): ReadonlySet<string> => useSyncExternalStore(seenStore.subscribe, seenMilestones);
