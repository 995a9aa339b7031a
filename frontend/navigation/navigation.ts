// Which view fills the content area. In memory only: the page address never changes and every start opens the
// dashboard.
import { useSyncExternalStore } from 'react';
import { createListeners } from '../data/store/listeners';

export type ViewId = 'dashboard' | 'trades' | 'journal' | 'notebook' | 'news' | 'accounts' | 'settings';

export interface ViewState {
  view: ViewId;
  /** The day "YYYY-MM-DD" that the journal is asked to open. */
  journalDay: string | null;
  /** Grows by one at every navigation, so asking twice for the same day is seen twice. */
  seq: number;
}

const listeners = createListeners();
let current: ViewState = { view: 'dashboard', journalDay: null, seq: 0 };

export const viewState = {
  get: (): ViewState => current,
  subscribe: listeners.subscribe,
};

/** Shows `view`; a navigation to the view already shown still makes a new record. */
export function navigate(view: ViewId, options: { journalDay?: string } = {}): void {
  current = { view, journalDay: options.journalDay ?? null, seq: current.seq + 1 };
  listeners.notify();
}

/** The current navigation record; the same object until the next navigation. */
export const useView = (): ViewState => useSyncExternalStore(viewState.subscribe, viewState.get);
