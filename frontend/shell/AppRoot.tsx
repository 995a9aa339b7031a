// The tree inside the strict-mode wrapper, from outside in.
import { DatesProvider } from '@mantine/dates';
import { Notifications } from '@mantine/notifications';
import { useEffect } from 'react';
import 'dayjs/locale/es';
import { JournalProvider } from '../data/journal/JournalProvider';
import { NewsProvider } from '../data/news/NewsProvider';
import { afterNextPaint } from '../widgets/afterNextPaint';
import { TavloProvider } from '../data/tavlo';
import { AppShell } from './AppShell';
import { LockGate } from './lock/LockGate';
import type { EarlyLockConfig } from './lock/lockConfig';
import { ThemeRoot } from './ThemeRoot';
import { prefetchFirstView } from './views';

export function AppRoot({ lockConfig }: { lockConfig?: EarlyLockConfig }) {
  // Whichever comes first, the lock screen or the shell, is drawn before the first view's code is fetched.
  useEffect(() => afterNextPaint(prefetchFirstView), []);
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
