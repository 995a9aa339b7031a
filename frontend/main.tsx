import '@mantine/core/styles.css';
import '@mantine/dates/styles.css';
import '@mantine/notifications/styles.css';
import '../assets/tavlo.css';
import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { isDemo } from './data/db/db';
import { restorePrefs } from './data/db/prefs';
import { isDesktop } from './host/bridge';
import { AppRoot } from './shell/AppRoot';
import { fetchLaunchMode } from './shell/hostCommands';
import { startUp } from './shell/startup';

void startUp({
  isDesktop,
  isDemo,
  restorePrefs,
  seedDemo: () => import('./shell/demo/seed').then(async (seed) => void (await seed.ensureDemoSeed())),
  fetchLaunchMode,
  exit: (code) => import('./host/process').then((process) => process.exit(code)),
  render: () =>
    createRoot(document.getElementById('root')!).render(
      <StrictMode>
        <AppRoot />
      </StrictMode>,
    ),
});
