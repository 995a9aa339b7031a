import { useCallback, useEffect, useState } from 'react';
import { afterWrongAttempt, freshLockout, secondsLeft } from './lockout';

const REFRESH_MS = 500;

/** The lock screen's wrong-attempt counter; lives as long as the screen. */
export function useLockout() {
  const [lockout, setLockout] = useState(freshLockout);
  const [now, setNow] = useState(Date.now);
  const blockedSeconds = secondsLeft(lockout, now);
  const blocked = blockedSeconds > 0;

  useEffect(() => {
    if (!blocked) return;
    const timer = setInterval(() => setNow(Date.now()), REFRESH_MS);
    return () => clearInterval(timer);
  }, [blocked]);

  const registerWrong = useCallback(() => {
    const at = Date.now();
    setLockout((current) => afterWrongAttempt(current, at));
    setNow(at);
  }, []);

  return { blockedSeconds, registerWrong };
}
