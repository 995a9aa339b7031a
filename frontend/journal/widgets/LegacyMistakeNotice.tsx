import { Alert, Group, Select, Stack, Text } from '@mantine/core';
import { IconAlertTriangle } from '@tabler/icons-react';
import dayjs from 'dayjs';
import type { Trade } from '../../data/deepcharts/types';
import { dayMistakeKey } from '../../data/journal/refs';
import type { Mistake } from '../../data/journal/types';
import { useJournal } from '../../data/journal/useJournal';
import { formatMoney } from '../../data/stats/format';
import { useTavlo } from '../../data/tavlo/tavloContext';
import { closedTradesOf, hasResult, moveDayMistake } from './dayMistakes';

export interface LegacyMistakeNoticeProps {
  day: string;
  /** The day's trades as the caller shows them. */
  trades: Trade[];
}

const tradeOption = (trade: Trade) =>
  `${dayjs(trade.entryTime).format('HH:mm')} · ${trade.root} · ${trade.side === 'long' ? 'Long' : 'Short'} · ${formatMoney(trade.netPnl)}`;

/** The day's mistakes of the older per-day form, each waiting for the user to name its trade. */
export function LegacyMistakeNotice({ day, trades }: LegacyMistakeNoticeProps) {
  const { mistakes, setMistake } = useJournal();
  const tavlo = useTavlo();
  const closed = trades.filter(hasResult);
  const accounts = [...new Set(closed.map((trade) => trade.account))];
  const listed = accounts.flatMap((account) => mistakes.get(dayMistakeKey(day, account)) ?? []);
  if (listed.length === 0) return null;

  const move = (mistake: Mistake, tradeId: string | null) => {
    const trade = closed.find((candidate) => candidate.id === tradeId);
    if (!trade) return;
    // The day's result covers all of the account's trades that day, also those the caller's filters hide.
    void moveDayMistake(mistake, trade, closedTradesOf(tavlo.trades, day, mistake.account), setMistake);
  };

  return (
    <Alert
      color="orange"
      variant="light"
      icon={<IconAlertTriangle size={16} />}
      title="Error marcado en el día (versión anterior)"
    >
      <Stack gap="xs">
        <Text size="sm">
          Ahora los errores se marcan en cada trade. Elige en qué trade fue y se moverá allí con su resultado sin el
          error.
        </Text>
        {listed.map((mistake) => (
          <Group key={mistake.account} gap="sm">
            {listed.length > 1 && (
              <Text size="sm" c="dimmed">
                {tavlo.accountLabel(mistake.account)}
              </Text>
            )}
            <Text size="sm">
              Sin el error el día habría sido <b>{formatMoney(mistake.ideal_pnl)}</b>
            </Text>
            <Select
              w={300}
              size="xs"
              placeholder="Elige el trade"
              aria-label="Elige el trade"
              data={closed
                .filter((trade) => trade.account === mistake.account)
                .map((trade) => ({ value: trade.id, label: tradeOption(trade) }))}
              value={null}
              onChange={(tradeId) => move(mistake, tradeId)}
            />
          </Group>
        ))}
      </Stack>
    </Alert>
  );
}
