// Browser-test page, bundled by updates.browser.test.ts only (never part of the app's build): the update banner
// over the updates section, in the program's theme, against the fake updater that the test injects.
import { Stack } from '@mantine/core';
import '@mantine/core/styles.css';
import { createRoot } from 'react-dom/client';
import '../../../assets/tavlo.css';
import { ThemeRoot } from '../ThemeRoot';
import { UpdateBanner } from './UpdateBanner';
import { UpdatesSection } from './UpdatesSection';
import { checkForUpdate } from './updateStore';

void checkForUpdate();
createRoot(document.getElementById('root')!).render(
  <ThemeRoot>
    <Stack p="lg" maw={1200}>
      <UpdateBanner />
      <UpdatesSection />
    </Stack>
  </ThemeRoot>,
);
