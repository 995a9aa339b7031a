// The one host object of the page, and the one place where it is swapped: the desktop program by default, the
// Node host in tests. Modules ask getHost() for a service or a capability instead of reaching for the bridge.
import type { HostCommands } from './commands';
import { desktopHost } from './desktopHost';
import type { HostDialog } from './dialog';
import type { HostFs } from './fs';
import type { HostHttp } from './http';
import type { HostPath } from './path';
import type { SqlBackend } from './sql';

/** What the page can count on where it runs. */
export interface HostCapabilities {
  /** Inside the desktop program: its window, its pickers and its own commands are there. */
  desktop: boolean;
  /** A database can be opened. */
  sql: boolean;
}

export interface HostEvents {
  /** Listens to a host event; resolves with the function that stops listening. */
  listen<P>(event: string, handler: (payload: P) => void): Promise<() => Promise<void>>;
}

export interface Host {
  capabilities: HostCapabilities;
  sql: SqlBackend;
  fs: HostFs;
  dialog: HostDialog;
  path: HostPath;
  http: HostHttp;
  commands: HostCommands;
  events: HostEvents;
}

let current: Host = desktopHost;

export const getHost = (): Host => current;

/** Puts `host` in place of the current one; `getHost` serves it from the next call on. */
export function setHost(host: Host): void {
  current = host;
}

/** Goes back to the desktop program's host. */
export const resetHost = () => setHost(desktopHost);
