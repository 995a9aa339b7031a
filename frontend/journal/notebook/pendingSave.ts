// The autosave timer of the page editor: at most one save waits, for the page it was scheduled for.

export const SAVE_DELAY_MS = 800;

export interface PendingSave {
  /** Cancels the waiting save, if any, and schedules `save` after the delay. */
  schedule(save: () => void): void;
  /** Runs the waiting save now; nothing when none waits. */
  flush(): void;
}

export function createPendingSave(delay = SAVE_DELAY_MS): PendingSave {
  let timer: ReturnType<typeof setTimeout> | undefined;
  let waiting: (() => void) | undefined;
  const take = () => {
    clearTimeout(timer);
    const save = waiting;
    timer = undefined;
    waiting = undefined;
    return save;
  };
  return {
    schedule(save) {
      take();
      waiting = save;
      timer = setTimeout(() => take()?.(), delay);
    },
    flush() {
      take()?.();
    },
  };
}
