import { createElement, lazy, type ComponentType } from 'react';

/**
 * A page whose code is fetched apart from the shell's. By default the fetch starts the first time the page is
 * shown; `atStart` starts it at once, for the first view, so that it loads while the shell paints.
 * Once the code is in, the page draws at once: through `lazy` alone its first draw would still suspend for a turn
 * of the event loop and put the loading notice on screen for a frame.
 */
export function lazyPage<K extends string>(
  load: () => Promise<Record<K, ComponentType>>,
  name: K,
  atStart = false,
): ComponentType {
  let loaded: ComponentType | undefined;
  let pending: Promise<ComponentType> | undefined;
  const fetchCode = () => (pending ??= load().then((module) => (loaded = module[name])));
  // A failed fetch shows when the page is drawn, in its view's error boundary.
  if (atStart) fetchCode().catch(() => undefined);
  const Fetched = lazy(async () => ({ default: await fetchCode() }));
  // `loaded` is set before `Fetched` resolves, so the draw after the wait takes it and `Fetched` never mounts a page.
  return function LazyPage() {
    return createElement(loaded ?? Fetched);
  };
}
