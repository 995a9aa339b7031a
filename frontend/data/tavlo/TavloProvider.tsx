import { useEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import type { AccountRow } from '../db/accounts';
import { hostTavloEnv } from './hostTavloEnv';
import { TavloContext, type TavloContextValue } from './tavloContext';
import { initialTavloState, TavloStore, type TavloEnv } from './tavloStore';

export interface TavloProviderProps {
  children: ReactNode;
  env?: TavloEnv;
}

/** Owns the trading data while mounted: loads it, watches the DeepCharts folder, stops watching on unmount. */
export function TavloProvider({ children, env = hostTavloEnv }: TavloProviderProps) {
  const [state, setState] = useState(() => initialTavloState(env.desktop));
  const store = useRef<TavloStore | null>(null);

  useEffect(() => {
    const current = new TavloStore(env, setState);
    store.current = current;
    void current.start();
    return () => {
      current.dispose();
      if (store.current === current) store.current = null;
    };
  }, [env]);

  const value = useMemo<TavloContextValue>(
    () => ({
      ...state,
      connectFolder: async () => store.current?.connectFolder(),
      disconnectFolder: async () => store.current?.disconnectFolder(),
      updateAccount: async (row: AccountRow) => {
        if (!store.current) throw new Error('TavloProvider is not mounted');
        await store.current.updateAccount(row);
      },
    }),
    [state],
  );

  return <TavloContext.Provider value={value}>{children}</TavloContext.Provider>;
}
