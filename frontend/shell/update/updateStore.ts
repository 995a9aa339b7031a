// The update offered by the last successful check, shared by the banner and the updates section.
import { useSyncExternalStore } from 'react';
import { createListeners } from '../../data/store/listeners';
import { check, type Update } from '../../host/updater';

let availableUpdate: Update | null = null;
const listeners = createListeners();

/** Asks the updater; stores its answer (the update or null) and tells every listener. On failure the stored
 *  value stays as it was. */
export async function checkForUpdate(): Promise<Update | null> {
  const update = await check();
  availableUpdate = update;
  listeners.notify();
  return update;
}

/** The update offered now; the component renders again whenever a check stores a new answer. */
export function useAvailableUpdate(): Update | null {
  return useSyncExternalStore(listeners.subscribe, () => availableUpdate);
}
