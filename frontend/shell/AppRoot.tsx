// The tree inside the strict-mode wrapper, from outside in.
import { DatesProvider } from '@mantine/dates';
import { Notifications } from '@mantine/notifications';
import 'dayjs/locale/es';
import { JournalProvider } from '../data/journal/JournalProvider';
import { NewsProvider } from '../data/news/NewsProvider';
import { TavloProvider } from '../data/tavlo';
import { AppShell } from './AppShell';
import { LockGate } from './lock/LockGate';
import type { EarlyLockConfig } from './lock/lockConfig';
import { ThemeRoot } from './ThemeRoot';

export function AppRoot({ lockConfig }: { lockConfig?: EarlyLockConfig }) {
  return (
    <ThemeRoot>
      <DatesProvider settings={{ locale: 'es', firstDayOfWeek: 1 }}>
        <Notifications position="bottom-right" />
        <LockGate early={lockConfig}>
          <TavloProvider>
            <JournalProvider>
              <NewsProvider>
                <AppShell />
              </NewsProvider>
            </JournalProvider>
          </TavloProvider>
        </LockGate>
      </DatesProvider>
    </ThemeRoot>
  );
}
