import { Group, NumberInput, Switch, Text } from '@mantine/core';
import { IconAlertTriangle } from '@tabler/icons-react';
import { useEffect, useState } from 'react';
import type { Trade } from '../../data/deepcharts/types';
import { tradeMistakeKey } from '../../data/journal/refs';
import { useJournal } from '../../data/journal/useJournal';
import { formatMoney, pnlColor } from '../../data/stats/format';
import { hasResult, mistakeCost } from './dayMistakes';
import { parseIdealPnl } from './idealPnl';

/** The mistake of one closed trade: the switch, the result without it, and what it cost. */
export function TradeMistakeEditor({ trade }: { trade: Trade }) {
  const { mistakes, setMistake } = useJournal();
  const mistake = mistakes.get(tradeMistakeKey(trade.id));
  const stored = mistake?.ideal_pnl ?? null;
  const [text, setText] = useState<string | number>(stored ?? '');

  useEffect(() => setText(stored ?? ''), [trade.id, stored]);

  if (!hasResult(trade)) return null;
  const identity = { day: trade.day, account: trade.account, trade: trade.id, ideal_pnl: null };
  const cost = stored == null ? null : mistakeCost(trade.netPnl!, stored);

  return (
    <Group gap={20} align="center" style={{ rowGap: 8 }}>
      <Group gap={8} wrap="nowrap">
        <IconAlertTriangle size={16} color="var(--mantine-color-orange-6)" />
        <Switch
          color="orange"
          label="He cometido un error en este trade"
          checked={mistake != null}
          onChange={(event) => void setMistake(identity, event.currentTarget.checked ? { ideal_pnl: null } : null)}
        />
      </Group>
      <NumberInput
        w={250}
        size="xs"
        hideControls
        leftSection={
          <Text size="xs" c="dimmed">
            $
          </Text>
        }
        decimalSeparator=","
        thousandSeparator="."
        aria-label="Resultado sin el error"
        disabled={mistake == null}
        placeholder={mistake ? 'Resultado sin el error' : 'Resultado sin el error (activa el error)'}
        value={text}
        onChange={setText}
        onBlur={(event) => {
          if (mistake) void setMistake(identity, { ideal_pnl: parseIdealPnl(event.currentTarget.value) });
        }}
      />
      <Text size="sm" c="dimmed">
        {cost != null && (
          <>
            Te costó{' '}
            <Text span fw={700} c={pnlColor(cost)}>
              {formatMoney(cost)}
            </Text>
          </>
        )}
      </Text>
    </Group>
  );
}
