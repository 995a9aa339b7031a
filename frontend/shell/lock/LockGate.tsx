import { Center, Loader } from '@mantine/core';
import { useEffect, useRef, useState, type ReactNode } from 'react';
import { isDesktop } from '../../host/bridge';
import { TitleBar } from '../titlebar/TitleBar';
import { watchIdle } from './idle';
import { defaultLockConfig, loadLockConfig, LOCK_CHANGED_EVENT, type LockConfig } from './lockConfig';
import { LockScreen } from './LockScreen';

/** Reads the lock configuration at start and at every announced change. Unreadable, it stays unknown, so the
 *  loader stays up rather than letting the program open unlocked. */
function useLockConfig(onCodeAdded: () => void): LockConfig | null {
  const [config, setConfig] = useState<LockConfig | null>(isDesktop ? null : defaultLockConfig);
  const addedRef = useRef(onCodeAdded);
  addedRef.current = onCodeAdded;

  useEffect(() => {
    if (!isDesktop) return;
    let latest = 0;
    let previous: LockConfig | null = null;
    const load = async () => {
      const request = ++latest;
      const next = await loadLockConfig().catch((error: unknown) => {
        console.error('lock configuration', error);
        return null;
      });
      if (next === null || request !== latest) return;
      // A code switched on in the settings takes effect at the next start, not on the settings page itself.
      if (previous !== null && previous.code === null && next.code !== null) addedRef.current();
      previous = next;
      setConfig(next);
    };
    void load();
    window.addEventListener(LOCK_CHANGED_EVENT, load);
    return () => {
      latest = -1;
      window.removeEventListener(LOCK_CHANGED_EVENT, load);
    };
  }, []);

  return config;
}

/** Nothing inside exists while the program is locked: no provider, watcher or timer. */
export function LockGate({ children }: { children: ReactNode }) {
  const [unlocked, setUnlocked] = useState(false);
  const lastActivity = useRef(Date.now());
  const unlock = () => {
    lastActivity.current = Date.now();
    setUnlocked(true);
  };
  const config = useLockConfig(unlock);
  const idleMinutes = config?.code && unlocked ? config.idleMinutes : null;

  useEffect(() => {
    if (idleMinutes === null) return;
    return watchIdle({ idleMinutes, lastActivity, onIdle: () => setUnlocked(false) });
  }, [idleMinutes]);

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
