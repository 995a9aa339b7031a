// When the program asks the release feed: 10 s after the banner appears, every 15 minutes, and when the window
// comes back (focus or the page becoming visible) once the last attempt is more than a minute old.

export const firstCheckDelayMs = 10_000;
export const checkIntervalMs = 900_000;
export const returnCheckAfterMs = 60_000;

/** Starts the schedule; a failed attempt is dropped without a word, the next one tries again. Returns the stop. */
export function startUpdateSchedule(check: () => Promise<unknown>): () => void {
  let lastAttempt = 0;
  const attempt = () => {
    lastAttempt = Date.now();
    check().catch(() => undefined);
  };
  const onReturn = () => {
    if (document.visibilityState === 'visible' && Date.now() - lastAttempt > returnCheckAfterMs) attempt();
  };
  const first = window.setTimeout(attempt, firstCheckDelayMs);
  const every = window.setInterval(attempt, checkIntervalMs);
  window.addEventListener('focus', onReturn);
  document.addEventListener('visibilitychange', onReturn);
  return () => {
    window.clearTimeout(first);
    window.clearInterval(every);
    window.removeEventListener('focus', onReturn);
    document.removeEventListener('visibilitychange', onReturn);
  };
}
