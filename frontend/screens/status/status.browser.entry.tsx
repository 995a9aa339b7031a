// Browser-test page, bundled by status.browser.test.ts only (never part of the app's build): the account status list
// in the program's theme, over fixed trading data and mistakes.
import { Box } from '@mantine/core';
import '@mantine/core/styles.css';
import { createRoot } from 'react-dom/client';
import '../../../assets/tavlo.css';
import { JournalContext, type JournalContextValue } from '../../data/journal/useJournal';
import { TavloContext, type TavloContextValue } from '../../data/tavlo/tavloContext';
import { ThemeRoot } from '../../shell/ThemeRoot';
import { AccountStatusList } from './AccountStatusList';
import { accounts, mistakes, trades } from '../../testing/fixtures/statusPage';
import { useMilestoneCount } from './useMilestones';

function Count() {
  return <output data-testid="milestone-count">{useMilestoneCount()}</output>;
}

const tavlo = { ready: true, accounts, trades } as unknown as TavloContextValue;
const journal = { loaded: true, mistakes } as unknown as JournalContextValue;

createRoot(document.getElementById('root')!).render(
  <ThemeRoot>
    <TavloContext.Provider value={tavlo}>
      <JournalContext.Provider value={journal}>
        <Box p="lg">
          <Count />
          <AccountStatusList />
        </Box>
      </JournalContext.Provider>
    </TavloContext.Provider>
  </ThemeRoot>,
);
