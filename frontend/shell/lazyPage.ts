import { lazy, type ComponentType } from 'react';

/**
 * A page whose code is fetched apart from the shell's. By default the fetch starts the first time the page is
 * shown; `atStart` starts it at once, for the first view, so that it loads while the shell paints.
 */
export function lazyPage<K extends string>(
  load: () => Promise<Record<K, ComponentType>>,
  name: K,
  atStart = false,
): ComponentType {
  let pending = atStart ? load() : null;
  return lazy(async () => ({ default: (await (pending ??= load()))[name] as ComponentType }));
}
