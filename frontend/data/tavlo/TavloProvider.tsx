import { useEffect, useMemo, useState, useSyncExternalStore, type ReactNode } from 'react';
import type { AccountRow } from '../db/accounts';
import { hostTavloEnv } from './hostTavloEnv';
import { TavloContext, type TavloContextValue } from './tavloContext';
import { initialTavloState, TavloStore, type TavloEnv } from './tavloStore';

export interface TavloProviderProps {
  children: ReactNode;
  env?: TavloEnv;
}

const noSubscription = () => () => undefined;

/** Owns the trading data while mounted: loads it, watches the DeepCharts folder, stops watching on unmount. */
export function TavloProvider({ children, env = hostTavloEnv }: TavloProviderProps) {
  // One store per mount: a disposed store has stopped its watcher for good, so a remount makes a new one.
  const [store, setStore] = useState<TavloStore | null>(null);
  const initial = useMemo(() => initialTavloState(env.desktop), [env]);
  const state = useSyncExternalStore(store?.subscribe ?? noSubscription, store?.getState ?? (() => initial));

  useEffect(() => {
    const current = new TavloStore(env);
    setStore(current);
    void current.start();
    return () => current.dispose();
  }, [env]);

  const value = useMemo<TavloContextValue>(
    () => ({
      ...state,
      connectFolder: async () => store?.connectFolder(),
      disconnectFolder: async () => store?.disconnectFolder(),
      updateAccount: async (row: AccountRow) => {
        if (!store) throw new Error('TavloProvider is not mounted');
        await store.updateAccount(row);
      },
    }),
    [state, store],
  );

  return <TavloContext.Provider value={value}>{children}</TavloContext.Provider>;
}
