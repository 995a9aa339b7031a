import { notifications } from '@mantine/notifications';
import { useEffect, useMemo, useState, useSyncExternalStore, type ReactNode } from 'react';
import { hasDb } from '../db/db';
import { createJournalStore, type ReportFailure } from './journalStore';
import { noteLookup, photoLookup, tagColorLookup } from './lookups';
import { JournalContext, type JournalContextValue } from './useJournal';

const TODAY_CHECK_MS = 15 * 60 * 1000;

const showFailure: ReportFailure = (title, error) =>
  notifications.show({ color: 'red', title, message: typeof error === 'string' ? error : String(error) });

/** Holds the whole journal for the screens; loads it once per mount when a database is reachable. */
export function JournalProvider({
  children,
  reportFailure = showFailure,
}: {
  children: ReactNode;
  reportFailure?: ReportFailure;
}) {
  const [store] = useState(() => createJournalStore(reportFailure));
  const state = useSyncExternalStore(store.subscribe, store.getState);
  const active = hasDb();

  useEffect(() => {
    if (active) void store.start();
  }, [store, active]);

  // Today's day note also appears when the app stays open across midnight or a weekend.
  useEffect(() => {
    if (!active || !state.loaded) return;
    const check = () => void store.ensureToday();
    window.addEventListener('focus', check);
    const timer = window.setInterval(check, TODAY_CHECK_MS);
    return () => {
      window.removeEventListener('focus', check);
      window.clearInterval(timer);
    };
  }, [store, active, state.loaded]);

  const getNote = useMemo(() => noteLookup(state.notes), [state.notes]);
  const getPhotos = useMemo(() => photoLookup(state.photos), [state.photos]);
  const tagColorOf = useMemo(() => tagColorLookup(state.ranges), [state.ranges]);

  const value = useMemo<JournalContextValue>(() => {
    const { loaded, tags, notes, mistakes, groups, photos } = state;
    return { loaded, tags, notes, mistakes, groups, photos, getNote, getPhotos, tagColorOf, ...store.operations };
  }, [store, state, getNote, getPhotos, tagColorOf]);

  return <JournalContext.Provider value={value}>{children}</JournalContext.Provider>;
}
