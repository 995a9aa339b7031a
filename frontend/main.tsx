import '@mantine/core/styles.css';
import '@mantine/dates/styles.css';
import '@mantine/notifications/styles.css';
import '../assets/tavlo.css';
import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { isDemo } from './data/db/db';
import { restorePrefs } from './data/db/prefs';
import { getHost } from './host/host';
import { AppRoot } from './shell/AppRoot';
import { readLockConfigEarly } from './shell/lock/lockConfig';
import { startUp } from './shell/startup';

const isDesktop = getHost().capabilities.desktop;
// Only the lock's own setting: the journal and the folder are read once the gate has opened.
const lockConfig = isDesktop ? readLockConfigEarly() : undefined;

void startUp({
  isDesktop,
  isDemo,
  restorePrefs,
  seedDemo: () => import('./shell/demo/seed').then(async (seed) => void (await seed.ensureDemoSeed())),
  fetchLaunchMode: () => getHost().commands.launchMode(),
  exit: (code) => import('./host/process').then((process) => process.exit(code)),
  render: () =>
    createRoot(document.getElementById('root')!).render(
      <StrictMode>
        <AppRoot lockConfig={lockConfig} />
      </StrictMode>,
    ),
});
