import { Center, Loader } from '@mantine/core';
import { useEffect, useRef, useState, type ReactNode } from 'react';
import { getHost } from '../../host/host';
import { TitleBar } from '../titlebar/TitleBar';
import { JournalFailure } from '../JournalFailure';
import { watchIdle } from './idle';
import {
  defaultLockConfig,
  loadLockConfig,
  LOCK_CHANGED_EVENT,
  type EarlyLockConfig,
  type LockConfig,
} from './lockConfig';
import { LockScreen } from './LockScreen';

interface LockConfigState {
  config: LockConfig | null;
  /** Why the first read failed: the journal cannot be read, so the program must not open, locked or not. */
  failure: { error: unknown } | null;
}

/** Reads the lock configuration at start (or takes the read started early) and at every announced change. A later
 *  read that fails keeps the configuration already known. */
function useLockConfig(onCodeAdded: () => void, early: EarlyLockConfig | undefined): LockConfigState {
  const [state, setState] = useState<LockConfigState>(() => ({
    config: getHost().capabilities.desktop ? (early?.answer ?? null) : defaultLockConfig,
    failure: null,
  }));
  const known = useRef(state.config);
  const addedRef = useRef(onCodeAdded);
  addedRef.current = onCodeAdded;

  useEffect(() => {
    if (!getHost().capabilities.desktop) return;
    let latest = 0;
    let previous = known.current;
    // The first read is the early one while its answer is still to come.
    let firstRead = previous === null ? early?.read : undefined;
    const load = async () => {
      const request = ++latest;
      const read = firstRead ?? loadLockConfig();
      firstRead = undefined;
      let next: LockConfig;
      try {
        next = await read;
      } catch (error) {
        console.error('lock configuration', error);
        if (request === latest && previous === null) setState({ config: null, failure: { error } });
        return;
      }
      if (request !== latest) return;
      // A code switched on in the settings takes effect at the next start, not on the settings page itself.
      if (previous !== null && previous.code === null && next.code !== null) addedRef.current();
      previous = next;
      setState({ config: next, failure: null });
    };
    if (previous === null) void load();
    window.addEventListener(LOCK_CHANGED_EVENT, load);
    return () => {
      latest = -1;
      window.removeEventListener(LOCK_CHANGED_EVENT, load);
    };
  }, [early]);

  return state;
}

interface LockGateProps {
  children: ReactNode;
  /** The first read of the configuration, when start-up began it. */
  early?: EarlyLockConfig;
}

/** Nothing inside exists while the program is locked: no provider, watcher or timer. */
export function LockGate({ children, early }: LockGateProps) {
  const [unlocked, setUnlocked] = useState(false);
  const lastActivity = useRef(Date.now());
  const unlock = () => {
    lastActivity.current = Date.now();
    setUnlocked(true);
  };
  const { config, failure } = useLockConfig(unlock, early);
  const idleMinutes = config?.code && unlocked ? config.idleMinutes : null;

  useEffect(() => {
    if (idleMinutes === null) return;
    return watchIdle({ idleMinutes, lastActivity, onIdle: () => setUnlocked(false) });
  }, [idleMinutes]);

  if (failure) return <JournalFailure error={failure.error} />;
  if (config === null) {
    return (
      <Center h="100vh" data-testid="lock-loading">
        <Loader />
      </Center>
    );
  }
  if (config.code === null || unlocked) return <>{children}</>;
  // The frameless window keeps its own title bar while locked, so it can still be moved, maximised and closed.
  return (
    <>
      <TitleBar />
      <LockScreen config={{ ...config, code: config.code }} onUnlock={unlock} />
    </>
  );
}
