// The journal day by day: the listed days on the left, the shown day's figures, trades and journal on the right.
import { Group, Stack, Text, Title } from '@mantine/core';
import { useMemo, useState } from 'react';
import { prefNames } from '../data/db/keys';
import { usePref } from '../data/db/prefStore';
import { useJournal } from '../data/journal/useJournal';
import { useTavlo } from '../data/tavlo';
import { AssetAccountFilters } from '../screens/filters/AssetAccountFilters';
import { useAssetRoots } from '../screens/filters/useAssetRoots';
import { DayCard } from './page/DayCard';
import { DayList } from './page/DayList';
import { DayTabs } from './page/DayTabs';
import { listCountText } from './page/dayTexts';
import {
  accountsInForce,
  activeTab,
  journalDays,
  mistakeDays,
  NO_TAB_CHOICE,
  shownDay,
  type TabChoice,
} from './page/journalDays';
import { useSelectedDay } from './page/useSelectedDay';
import { LegacyMistakeNotice } from './widgets/LegacyMistakeNotice';
import { LayoutGrid } from '../widgets/LayoutGrid';

export function JournalPage() {
  const { trades, accounts } = useTavlo();
  const { notes, mistakes } = useJournal();
  const roots = useAssetRoots();
  const [chosenAccounts, setChosenAccounts] = usePref(prefNames.journalAccounts);
  const [chosenAssets, setChosenAssets] = usePref(prefNames.journalAssets);
  const [selected, setSelected] = useSelectedDay();
  const [tabChoice, setTabChoice] = useState<TabChoice>(NO_TAB_CHOICE);

  const dayNotes = notes.day;
  const days = useMemo(
    () =>
      journalDays({
        trades,
        accounts,
        roots,
        noteDays: dayNotes.keys(),
        filters: { accounts: chosenAccounts, assets: chosenAssets },
        now: new Date(),
      }),
    [trades, accounts, roots, dayNotes, chosenAccounts, chosenAssets],
  );
  const markedDays = useMemo(
    () => mistakeDays(mistakes.values(), accountsInForce(accounts, chosenAccounts)),
    [mistakes, accounts, chosenAccounts],
  );

  const shown = shownDay(days, selected, new Date());
  const tab = activeTab(tabChoice, shown);
  const chooseTab = (next: string) => setTabChoice({ day: shown.day, tab: next });

  return (
    <Stack gap="md">
      <Group justify="space-between" align="center" wrap="wrap">
        <Group gap="sm" align="baseline">
          <Title order={2}>Journal</Title>
          <Text size="sm" c="dimmed" data-testid="journal-count">
            {listCountText(days)}
          </Text>
        </Group>
        <AssetAccountFilters
          assets={[chosenAssets, setChosenAssets]}
          accounts={[chosenAccounts, setChosenAccounts]}
          accountsWidth={280}
        />
      </Group>
      <LayoutGrid layout="journal">
        <div>
          <DayList days={days} shown={shown.day} mistakeDays={markedDays} dayNotes={dayNotes} onSelect={setSelected} />
        </div>
        <div>
          <Stack gap="md">
            <DayCard day={shown} activeTab={tab} onOpenTrade={(trade) => chooseTab(trade.id)} />
            <LegacyMistakeNotice day={shown.day} trades={shown.trades} />
            <DayTabs day={shown} active={tab} onChoose={chooseTab} />
          </Stack>
        </div>
      </LayoutGrid>
    </Stack>
  );
}
