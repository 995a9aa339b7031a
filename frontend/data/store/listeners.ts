/** The listeners of one store: `subscribe` is what useSyncExternalStore asks for, `notify` runs after each change. */
export function createListeners() {
  const listeners = new Set<() => void>();
  return {
    subscribe(listener: () => void): () => void {
      listeners.add(listener);
      return () => {
        listeners.delete(listener);
      };
    },
    // A listener that unsubscribes another while being told must not make the loop skip or repeat one.
    notify(): void {
      for (const listener of [...listeners]) listener();
    },
  };
}
