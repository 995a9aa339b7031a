import { Badge, Card, Group, Table, Text, Title } from '@mantine/core';
import dayjs from 'dayjs';
import type { Trade } from '../../data/deepcharts/types';
import { useJournal } from '../../data/journal/useJournal';
import { formatMoney, formatNumber, pnlColor } from '../../data/stats/format';
import { DayShareButton } from '../share/DayShareButton';
import { titleDate } from './dayTexts';
import { byEntryTime, winRate, type JournalDay } from './journalDays';
import { SideBadge, TABULAR, TradeResult } from './TradeBits';

export interface DayCardProps {
  day: JournalDay;
  /** The active tab: a trade id highlights that trade's row. */
  activeTab: string;
  onOpenTrade: (trade: Trade) => void;
}

function Figure({ label, value, color = 'white' }: { label: string; value: string; color?: string }) {
  return (
    <Text size="sm" c="dimmed">
      {label}
      <Text span fw={700} c={color}>
        {value}
      </Text>
    </Text>
  );
}

export function DayCard({ day, activeTab, onOpenTrade }: DayCardProps) {
  const { getNote } = useJournal();
  return (
    <Card withBorder>
      <Group justify="space-between" wrap="wrap" gap="sm">
        <Group gap="xs" wrap="nowrap">
          <Title order={3} tt="capitalize">
            {titleDate(day.day)}
          </Title>
          <DayShareButton day={day.day} trades={day.trades} />
        </Group>
        <Group gap="xl">
          <Figure label="Trades " value={String(day.trades.length)} />
          <Figure label="Win rate " value={`${winRate(day)}%`} />
          <Figure label="P&L neto " value={formatMoney(day.net)} color={pnlColor(day.net)} />
        </Group>
      </Group>
      {day.trades.length > 0 && (
        <Table highlightOnHover mt="sm">
          <Table.Tbody>
            {byEntryTime(day.trades).map((trade) => (
              <Table.Tr
                key={trade.id}
                onClick={() => onOpenTrade(trade)}
                bg={trade.id === activeTab ? 'dark.5' : undefined}
                style={{ cursor: 'pointer' }}
                aria-selected={trade.id === activeTab}
              >
                <Table.Td style={TABULAR}>{dayjs(trade.entryTime).format('HH:mm:ss')}</Table.Td>
                <Table.Td>{trade.root}</Table.Td>
                <Table.Td>
                  <SideBadge trade={trade} />
                </Table.Td>
                <Table.Td style={TABULAR}>
                  {trade.qty} @ {formatNumber(trade.entryPrice)}
                </Table.Td>
                <Table.Td>
                  <TradeResult trade={trade} />
                </Table.Td>
                <Table.Td>
                  {getNote('trade', trade.id).content && (
                    <Badge size="xs" color="gray" variant="outline">
                      notas
                    </Badge>
                  )}
                </Table.Td>
              </Table.Tr>
            ))}
          </Table.Tbody>
        </Table>
      )}
    </Card>
  );
}
