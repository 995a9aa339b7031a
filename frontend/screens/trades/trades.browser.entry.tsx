// Browser-test page, bundled by trades.browser.test.ts only (never part of the app's build): the trades page and the
// title bar inside the real providers, talking to the fake host.
import { Box, MantineProvider } from '@mantine/core';
import '@mantine/core/styles.css';
import { Notifications } from '@mantine/notifications';
import '@mantine/notifications/styles.css';
import { createRoot } from 'react-dom/client';
import { JournalProvider } from '../../data/journal/JournalProvider';
import { TavloProvider, useTavlo } from '../../data/tavlo';
import { TitleBar } from '../../shell/titlebar/TitleBar';
import { TradesPage } from './TradesPage';

function WhenReady() {
  return useTavlo().ready ? <TradesPage /> : null;
}

createRoot(document.getElementById('root')!).render(
  <MantineProvider defaultColorScheme="dark">
    <Notifications />
    <TavloProvider>
      <JournalProvider>
        <TitleBar />
        <Box pt={44} px="lg">
          <WhenReady />
        </Box>
      </JournalProvider>
    </TavloProvider>
  </MantineProvider>,
);
