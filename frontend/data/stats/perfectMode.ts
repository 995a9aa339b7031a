import { prefNames } from '../db/keys';
import { prefStore } from '../db/prefStore';

// Perfect mode: results as they would have been without the mistakes marked in the journal.

/** Only the exact text "true" turns perfect mode on. */
export const isPerfectModeText = (text: string | null): boolean => text === 'true';

const perfectModeStore = prefStore(prefNames.withoutMistakes, isPerfectModeText);

export const getWithoutMistakes = perfectModeStore.get;

export const setWithoutMistakes = (on: boolean): void => perfectModeStore.set(on);

export const subscribeWithoutMistakes = perfectModeStore.subscribe;
