// At most one pending save: each change replaces it and waits again; leaving a note performs it at once.

export interface SaveQueue {
  /** Cancels the pending save and schedules `save` after the delay. */
  schedule(save: () => void): void;
  /** Performs the pending save now, if there is one. */
  flush(): void;
}

export function createSaveQueue(delayMs: number): SaveQueue {
  let timer: ReturnType<typeof setTimeout> | undefined;
  let pending: (() => void) | undefined;

  const run = () => {
    const save = pending;
    clearTimeout(timer);
    timer = undefined;
    pending = undefined;
    save?.();
  };

  return {
    schedule(save) {
      clearTimeout(timer);
      pending = save;
      timer = setTimeout(run, delayMs);
    },
    flush: run,
  };
}
