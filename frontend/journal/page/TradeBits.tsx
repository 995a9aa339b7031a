// Small pieces that show a trade the same way in the day's table and in its tab.
import { Badge, Text, type MantineSize } from '@mantine/core';
import type { Trade } from '../../data/deepcharts/types';
import { formatMoney, pnlColor } from '../../data/stats/format';

export const TABULAR = { fontVariantNumeric: 'tabular-nums' } as const;

export function SideBadge({ trade, size }: { trade: Trade; size?: MantineSize }) {
  return (
    <Badge variant="light" size={size} tt="none" color={trade.side === 'long' ? 'teal' : 'red'}>
      {trade.side === 'long' ? 'Long' : 'Short'}
    </Badge>
  );
}

/** "Abierto" while open, else the net result; `compact` for a tab's label. */
export function TradeResult({ trade, compact = false }: { trade: Trade; compact?: boolean }) {
  if (trade.status === 'open')
    return (
      <Badge variant="dot" color="teal" size={compact ? 'xs' : undefined}>
        Abierto
      </Badge>
    );
  return (
    <Text span size={compact ? 'sm' : undefined} fw={compact ? 700 : 600} c={pnlColor(trade.netPnl)} style={TABULAR}>
      {formatMoney(trade.netPnl)}
    </Text>
  );
}
