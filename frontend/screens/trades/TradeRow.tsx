import { Badge, Group, Table, Text, Tooltip } from '@mantine/core';
import { Fragment, type ReactNode } from 'react';
import type { Trade } from '../../data/deepcharts/types';
import { formatDateTime, formatMoney, formatNumber, pnlColor } from '../../data/stats/format';
import { ratingColor } from '../../journal/ratingColors';
import { pinnedResult } from './pinnedResult';
import { TRADE_COLUMNS, type TradeColumn, type TradeColumnId } from './tradeColumns';

export const ROW_HEIGHT = 38;

const HISTORY_HINT =
  'Trade antiguo que DeepCharts ya no guarda ejecución a ejecución. Tavlo lo recupera de su historial de cuenta: el resultado y el MAE/MFE son correctos, pero no verás las entradas y salidas parciales.';

/** A tag of the trade's note as the row shows it. */
export interface RowTag {
  id: number;
  label: string;
  color: string;
}

export interface TradeRowProps {
  trade: Trade;
  accountLabel: string;
  tags: RowTag[];
  rating: number | null;
  onOpen: (id: string) => void;
  /** The columns shown, in order; every column when not given. */
  columns?: readonly TradeColumn[];
}

const oneLine = { whiteSpace: 'nowrap' } as const;

function OpenBadge() {
  return (
    <Badge size="sm" variant="dot" color="teal">
      Abierto
    </Badge>
  );
}

export function TradeRow({ trade, accountLabel, tags, rating, onOpen, columns = TRADE_COLUMNS }: TradeRowProps) {
  const open = trade.status === 'open';
  const color = ratingColor(rating);
  const cells: Record<TradeColumnId, ReactNode> = {
    day: (
      <Table.Td className="num">
        <Group gap={6} wrap="nowrap">
          {trade.day}
          {trade.source === 'history' && (
            <Tooltip label={HISTORY_HINT} multiline w={280}>
              <Badge size="xs" variant="outline" color="gray">
                historial
              </Badge>
            </Tooltip>
          )}
        </Group>
      </Table.Td>
    ),
    entry: <Table.Td className="num">{formatDateTime(trade.entryTime)}</Table.Td>,
    account: (
      <Table.Td>
        {/* A label such as "PA-APEX-0001 · rithmic" takes a second line rather than an ellipsis; two fit a row. */}
        <Text size="sm" lh={1.2} lineClamp={2} style={{ whiteSpace: 'normal' }}>
          {accountLabel}
        </Text>
      </Table.Td>
    ),
    root: <Table.Td>{trade.root}</Table.Td>,
    side: (
      <Table.Td>
        <Badge size="sm" variant="light" tt="none" color={trade.side === 'long' ? 'teal' : 'red'}>
          {trade.side === 'long' ? 'Long' : 'Short'}
        </Badge>
      </Table.Td>
    ),
    qty: <Table.Td className="num">{trade.qty}</Table.Td>,
    entryPrice: <Table.Td className="num">{formatNumber(trade.entryPrice)}</Table.Td>,
    exitPrice: <Table.Td className="num">{open ? <OpenBadge /> : formatNumber(trade.exitPrice)}</Table.Td>,
    tags: (
      <Table.Td>
        {/* Tags that do not fit wrap onto a hidden second line, so the cell shows whole badges only. */}
        <Group gap={4} h={18} maw={260} style={{ overflow: 'hidden' }}>
          {tags.map((tag) => (
            <Badge key={tag.id} size="xs" variant="light" tt="none" color={tag.color} style={{ flexShrink: 0 }}>
              {tag.label}
            </Badge>
          ))}
        </Group>
      </Table.Td>
    ),
    rating: (
      <Table.Td>
        {color && (
          <Badge size="sm" color={color}>
            {rating}
          </Badge>
        )}
      </Table.Td>
    ),
    net: (
      <Table.Td className="num" style={pinnedResult}>
        <Text span size="sm" fw={700} c={pnlColor(trade.netPnl)}>
          {open ? '—' : formatMoney(trade.netPnl)}
        </Text>
      </Table.Td>
    ),
  };
  return (
    <Table.Tr style={{ height: ROW_HEIGHT, cursor: 'pointer', ...oneLine }} onClick={() => onOpen(trade.id)}>
      {columns.map(({ id }) => (
        <Fragment key={id}>{cells[id]}</Fragment>
      ))}
    </Table.Tr>
  );
}
