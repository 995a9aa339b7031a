// The idle lock: any input counts as use; a check every 15 s locks once the idle time has passed.

export const IDLE_CHECK_MS = 15_000;
const ACTIVITY_EVENTS = ['mousemove', 'mousedown', 'keydown', 'wheel'] as const;

export interface IdleWatch {
  idleMinutes: number;
  /** Epoch milliseconds of the last use; the watch moves it forward on input, its owner on unlocking. */
  lastActivity: { current: number };
  onIdle(): void;
  target?: Pick<Window, 'addEventListener' | 'removeEventListener'>;
}

/** Starts watching; returns the function that stops. */
export function watchIdle({ idleMinutes, lastActivity, onIdle, target = window }: IdleWatch): () => void {
  const touch = () => {
    lastActivity.current = Date.now();
  };
  for (const name of ACTIVITY_EVENTS) target.addEventListener(name, touch, { passive: true });
  const timer = setInterval(() => {
    if (Date.now() - lastActivity.current > idleMinutes * 60_000) onIdle();
  }, IDLE_CHECK_MS);
  return () => {
    clearInterval(timer);
    for (const name of ACTIVITY_EVENTS) target.removeEventListener(name, touch);
  };
}
