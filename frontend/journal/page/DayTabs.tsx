import { Card, Group, Tabs, Text } from '@mantine/core';
import { IconAlertTriangle, IconClipboardText } from '@tabler/icons-react';
import dayjs from 'dayjs';
import type { Trade } from '../../data/deepcharts/types';
import { tradeMistakeKey } from '../../data/journal/refs';
import { useJournal } from '../../data/journal/useJournal';
import { TradeShareButton } from '../share/TradeShareButton';
import { TradeDetail } from '../trade/TradeDetail';
import { DayJournal } from './DayJournal';
import { byEntryTime, DAY_TAB, type JournalDay } from './journalDays';
import { SideBadge, TABULAR, TradeResult } from './TradeBits';

export interface DayTabsProps {
  day: JournalDay;
  active: string;
  onChoose: (tab: string) => void;
}

function TradeTabLabel({ trade, withMistake }: { trade: Trade; withMistake: boolean }) {
  return (
    <Group gap={6} wrap="nowrap">
      <Text span size="sm" style={TABULAR}>
        {dayjs(trade.entryTime).format('HH:mm')}
      </Text>
      <Text span size="sm">
        {trade.root}
      </Text>
      <SideBadge trade={trade} size="xs" />
      {withMistake && <IconAlertTriangle size={14} color="var(--mantine-color-orange-6)" aria-label="Con error" />}
      <TradeResult trade={trade} compact />
    </Group>
  );
}

/** The day's own tab, then one tab per trade; only the active panel is mounted, so leaving one stores its edits. */
export function DayTabs({ day, active, onChoose }: DayTabsProps) {
  // Until the journal is loaded the editors would open empty notes and could save over the stored ones.
  const { loaded, mistakes } = useJournal();
  const trades = byEntryTime(day.trades);
  return (
    <Card withBorder>
      <Tabs value={active} onChange={(tab) => onChoose(tab ?? DAY_TAB)} keepMounted={false}>
        <Tabs.List mb="md">
          <Tabs.Tab value={DAY_TAB} fw={700} leftSection={<IconClipboardText size={16} />}>
            Resumen del día
          </Tabs.Tab>
          {trades.map((trade) => (
            <Tabs.Tab key={trade.id} value={trade.id}>
              <TradeTabLabel trade={trade} withMistake={mistakes.has(tradeMistakeKey(trade.id))} />
            </Tabs.Tab>
          ))}
        </Tabs.List>
        <Tabs.Panel value={DAY_TAB}>{loaded && <DayJournal day={day.day} />}</Tabs.Panel>
        {trades.map((trade) => (
          <Tabs.Panel key={trade.id} value={trade.id}>
            {loaded && <TradeDetail trade={trade} actions={<TradeShareButton trade={trade} />} />}
          </Tabs.Panel>
        ))}
      </Tabs>
    </Card>
  );
}
