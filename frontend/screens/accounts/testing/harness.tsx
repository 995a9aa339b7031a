// Browser-test page: the accounts page alone inside the providers it reads, on the host the test injects.
import { Box, MantineProvider } from '@mantine/core';
import { DatesProvider } from '@mantine/dates';
import { Notifications } from '@mantine/notifications';
import '@mantine/core/styles.css';
import '@mantine/dates/styles.css';
import '@mantine/notifications/styles.css';
import 'dayjs/locale/es';
import { createRoot } from 'react-dom/client';
import { restorePrefs } from '../../../data/db/prefs';
import { TavloProvider } from '../../../data/tavlo';
import { AccountsPage } from '../AccountsPage';

await restorePrefs();
createRoot(document.getElementById('root')!).render(
  <MantineProvider defaultColorScheme="dark">
    <DatesProvider settings={{ locale: 'es', firstDayOfWeek: 1 }}>
      <Notifications position="bottom-right" />
      <TavloProvider>
        <Box p="lg">
          <AccountsPage />
        </Box>
      </TavloProvider>
    </DatesProvider>
  </MantineProvider>,
);
