import { createElement, lazy, type FunctionComponent } from 'react';

/** A page whose code is fetched apart from the shell's: the first time it is shown, or ahead through `prefetch`. */
export interface LazyPage extends FunctionComponent {
  prefetch(): void;
}

/**
 * Once the code is in, the page draws at once: through `lazy` alone its first draw would still suspend for a turn
 * of the event loop and put the loading notice on screen for a frame.
 */
export function lazyPage<K extends string>(load: () => Promise<Record<K, FunctionComponent>>, name: K): LazyPage {
  let loaded: FunctionComponent | undefined;
  let pending: Promise<FunctionComponent> | undefined;
  const fetchCode = () => (pending ??= load().then((module) => (loaded = module[name])));
  const Fetched = lazy(async () => ({ default: await fetchCode() }));
  // `loaded` is set before `Fetched` resolves, so the draw after the wait takes it and `Fetched` never mounts a page.
  const LazyPage = () => createElement(loaded ?? Fetched);
  // A failed fetch shows when the page is drawn, in its view's error boundary.
  return Object.assign(LazyPage, { prefetch: () => void fetchCode().catch(() => undefined) });
}
