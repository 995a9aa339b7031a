// The update offered by the last successful check, shared by the banner and the updates section.
import { useSyncExternalStore } from 'react';
import { check, type Update } from '../../host/updater';

type Subscriber = (update: Update | null) => void;

let availableUpdate: Update | null = null;
const subscribers = new Set<Subscriber>();

/** Asks the updater; stores its answer (the update or null) and tells every subscriber. On failure the stored
 *  value stays as it was. */
export async function checkForUpdate(): Promise<Update | null> {
  const update = await check();
  availableUpdate = update;
  for (const subscriber of subscribers) subscriber(update);
  return update;
}

function subscribe(subscriber: Subscriber): () => void {
  subscribers.add(subscriber);
  return () => subscribers.delete(subscriber);
}

/** The update offered now; the component renders again whenever a check stores a new answer. */
export function useAvailableUpdate(): Update | null {
  return useSyncExternalStore(subscribe, () => availableUpdate);
}
