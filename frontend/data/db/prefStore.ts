// One subscribed store per preference: every reader shows the same value and renders again after every change.
import { useEffect, useSyncExternalStore, type Dispatch, type SetStateAction } from 'react';
import { createListeners } from '../store/listeners';
import { PREF_PREFIX, type Entry } from './keys';
import { setPref } from './prefs';

export interface PrefStore<T> {
  /** The current value; the same object until the stored text changes. */
  get(): T;
  /** Stores the value (as JSON) and tells every subscriber. */
  set: Dispatch<SetStateAction<T>>;
  subscribe(notify: () => void): () => void;
  storageKey: string;
}

/** Turns the stored text (null when absent) into the preference's value. */
export type PrefReader<T> = (text: string | null, fallback: T) => T;

/** The stored JSON, or `fallback` when the text is absent or not JSON. */
export function readJson<T>(text: string | null, fallback: T): T {
  if (text === null) return fallback;
  try {
    return JSON.parse(text) as T;
  } catch {
    return fallback;
  }
}

/** A stored list keeps its strings; anything else reads as `fallback` (a hand-edited preference may hold anything). */
export function readStringList(text: string | null, fallback: string[]): string[] {
  const stored = readJson<unknown>(text, fallback);
  return Array.isArray(stored) ? stored.filter((item): item is string => typeof item === 'string') : fallback;
}

function readStoredText(storageKey: string): string | null {
  try {
    return localStorage.getItem(storageKey);
  } catch {
    return null;
  }
}

const stores = new Map<string, PrefStore<unknown>>();

/**
 * The store of the preference `entry`, made at its first use. A preference with its own `read` is first asked
 * for in the module that owns it, which every other reader goes through.
 */
export function prefStore<T>(entry: Entry<T>, read: PrefReader<T> = readJson): PrefStore<T> {
  const known = stores.get(entry.key);
  if (known) return known as PrefStore<T>;

  const storageKey = PREF_PREFIX + entry.key;
  const listeners = createListeners();
  // Read through on every look: start-up restores preferences straight into storage.
  let lastText: string | null | undefined;
  let value = entry.fallback;

  const get = (): T => {
    const text = readStoredText(storageKey);
    if (text !== lastText) {
      lastText = text;
      value = read(text, entry.fallback);
    }
    return value;
  };

  const store: PrefStore<T> = {
    get,
    set(next) {
      const resolved = typeof next === 'function' ? (next as (previous: T) => T)(get()) : next;
      setPref(storageKey, JSON.stringify(resolved));
      listeners.notify();
    },
    subscribe: listeners.subscribe,
    storageKey,
  };
  stores.set(entry.key, store as PrefStore<unknown>);
  return store;
}

/** The preference `entry` and its setter; a first use stores the value shown, so the mirror holds it too. */
export const usePref = <T>(entry: Entry<T>): [T, Dispatch<SetStateAction<T>>] => usePrefStore(prefStore(entry));

/** As `usePref`, for a preference whose owner made its store with its own reading. */
export function usePrefStore<T>(store: PrefStore<T>): [T, Dispatch<SetStateAction<T>>] {
  const value = useSyncExternalStore(store.subscribe, store.get);
  useEffect(() => {
    const text = JSON.stringify(value);
    if (text !== readStoredText(store.storageKey)) setPref(store.storageKey, text);
  }, [store, value]);
  return [value, store.set];
}
