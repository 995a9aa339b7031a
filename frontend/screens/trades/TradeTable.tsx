import { Table } from '@mantine/core';
import { memo, useRef } from 'react';
import type { Trade } from '../../data/deepcharts/types';
import { ROW_HEIGHT, TradeRow, type RowTag } from './TradeRow';
import { pinnedResult } from './pinnedResult';
import { columnsWidth } from './tradeColumns';
import { useFittingColumns } from './useFittingColumns';
import { useRowWindow } from './useRowWindow';

const LIST_MIN_HEIGHT = 240;

export interface TradeNoteView {
  tags: RowTag[];
  rating: number | null;
}

export interface TradeTableProps {
  trades: readonly Trade[];
  accountLabel: (key: string) => string;
  noteOf: (trade: Trade) => TradeNoteView;
  onOpen: (id: string) => void;
  /** What the list was made for (its account and asset choices): a new value draws the rows in view first. */
  listed: unknown;
}

/**
 * The trade list; only the rows in view (and a few around them) are rendered, so long histories scroll smoothly. A
 * narrow list drops its least needed columns; below the width of the ones that always show it scrolls sideways
 * under the pinned result column. Drawn again only when what it lists changes, not when a row opens the drawer.
 */
export const TradeTable = memo(function TradeTable({ trades, accountLabel, noteOf, onOpen, listed }: TradeTableProps) {
  const viewport = useRef<HTMLDivElement>(null);
  // The list fills the window but for 150 pixels (its style below).
  const expectedHeight = Math.max(LIST_MIN_HEIGHT, window.innerHeight - 150);
  const rows = useRowWindow(viewport, ROW_HEIGHT, trades.length, expectedHeight, listed);
  const columns = useFittingColumns(viewport);

  return (
    <div
      ref={viewport}
      data-testid="trade-list"
      style={{ overflow: 'auto', height: 'calc(100vh - 150px)', minHeight: LIST_MIN_HEIGHT }}
    >
      <Table
        highlightOnHover
        stickyHeader
        verticalSpacing={0}
        miw={columnsWidth(columns)}
        style={{ tableLayout: 'fixed', whiteSpace: 'nowrap' }}
        styles={{ td: { overflow: 'hidden', textOverflow: 'ellipsis' }, th: { whiteSpace: 'normal', lineHeight: 1.2 } }}
      >
        <Table.Thead>
          <Table.Tr style={{ height: ROW_HEIGHT }}>
            {columns.map(({ id, title, width }) => (
              <Table.Th key={id} w={width} style={id === 'net' ? { ...pinnedResult, zIndex: 1 } : undefined}>
                {title}
              </Table.Th>
            ))}
          </Table.Tr>
        </Table.Thead>
        <Table.Tbody>
          {rows.padTop > 0 && <tr aria-hidden style={{ height: rows.padTop }} />}
          {trades.slice(rows.start, rows.end).map((trade) => {
            const note = noteOf(trade);
            return (
              <TradeRow
                key={trade.id}
                trade={trade}
                accountLabel={accountLabel(trade.account)}
                tags={note.tags}
                rating={note.rating}
                onOpen={onOpen}
                columns={columns}
              />
            );
          })}
          {rows.padBottom > 0 && <tr aria-hidden style={{ height: rows.padBottom }} />}
        </Table.Tbody>
      </Table>
    </div>
  );
});
