import { Stack, Text } from '@mantine/core';
import { useMemo, useState } from 'react';
import { prefNames } from '../../data/db/keys';
import { usePref } from '../../data/db/prefStore';
import { newsEdge } from '../../data/news/edge';
import { useNews } from '../../data/news/useNews';
import { useTavlo } from '../../data/tavlo';
import { accountOptions } from '../trades/tradeRows';
import { EdgePanel } from './EdgePanel';
import { sortedEdges } from './edgeText';
import { NewsFilters } from './NewsFilters';
import { NewsHeader } from './NewsHeader';
import { NextNewsBanner } from './NextNewsBanner';
import { chosenAccount, currencyOptions, dayResults, eventsOfWeek } from './pageData';
import { weekDays, weekStart } from './week';
import { WeekBar } from './WeekBar';
import { WeekTable } from './WeekTable';

/** The economic calendar week by week, the next release, and how the user trades on each event's days. */
export function NewsPage() {
  const { events, byDay, error, relevant } = useNews();
  const { trades, accounts } = useTavlo();
  const [storedAccount, setAccount] = usePref(prefNames.newsAccount);
  // Opens on the current week every time.
  const [monday, setMonday] = useState(() => weekStart(new Date()));
  const thisMonday = weekStart(new Date());

  const accountChoices = useMemo(() => accountOptions(accounts), [accounts]);
  const account = chosenAccount(storedAccount, accountChoices);
  const currencies = useMemo(() => currencyOptions(events), [events]);
  const relevantEvents = useMemo(() => events.filter(relevant), [events, relevant]);
  const dayNet = useMemo(() => dayResults(trades, accounts, account), [trades, accounts, account]);
  // Every stored week counts, not only the one shown.
  const edges = useMemo(() => newsEdge(relevantEvents, dayNet), [relevantEvents, dayNet]);
  const edgeRows = useMemo(() => sortedEdges(edges), [edges]);
  const week = useMemo(() => eventsOfWeek(weekDays(monday), byDay, relevant), [monday, byDay, relevant]);

  return (
    <Stack gap="md">
      <NewsHeader />
      <WeekBar monday={monday} current={thisMonday} onChange={setMonday} />
      <NewsFilters
        currencyOptions={currencies}
        accountOptions={accountChoices}
        account={account}
        onAccountChange={setAccount}
      />
      {error !== null && events.length === 0 && (
        <Text c="red" data-testid="news-error">
          {error}
        </Text>
      )}
      <NextNewsBanner events={relevantEvents} />
      <WeekTable week={week} dayNet={dayNet} edges={edges} future={monday.getTime() > Date.now()} />
      <EdgePanel edges={edgeRows} />
    </Stack>
  );
}
