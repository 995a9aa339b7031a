// The host as the desktop program offers it: every service through the bridge.
import { isDesktop, listen } from './bridge';
import { desktopCommands } from './commands';
import { desktopDialog } from './dialog';
import { desktopFs } from './fs';
import type { Host } from './host';
import { desktopHttp } from './http';
import { desktopPath } from './path';
import { desktopSql } from './sql';

export const desktopHost: Host = {
  capabilities: { desktop: isDesktop, sql: isDesktop },
  sql: desktopSql,
  fs: desktopFs,
  dialog: desktopDialog,
  path: desktopPath,
  http: desktopHttp,
  commands: desktopCommands,
  events: { listen },
};
