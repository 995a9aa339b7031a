import { Table } from '@mantine/core';
import { useRef } from 'react';
import type { Trade } from '../../data/deepcharts/types';
import { ROW_HEIGHT, TradeRow, type RowTag } from './TradeRow';
import { pinnedResult } from './pinnedResult';
import { useRowWindow } from './useRowWindow';

export interface TradeNoteView {
  tags: RowTag[];
  rating: number | null;
}

export interface TradeTableProps {
  trades: readonly Trade[];
  accountLabel: (key: string) => string;
  noteOf: (trade: Trade) => TradeNoteView;
  onOpen: (id: string) => void;
}

// Fixed widths keep the columns still while rows come and go during scrolling. Together they fit the list at the
// window's default size; in a narrower window the list scrolls sideways and the result column stays in view.
const COLUMNS: Array<[title: string, width: number]> = [
  ['Día', 122],
  ['Entrada', 136],
  ['Cuenta', 138],
  ['Símbolo', 76],
  ['Lado', 72],
  ['Contratos', 92],
  ['Precio entrada', 100],
  ['Precio salida', 100],
  ['Etiquetas', 158],
  ['Nota', 52],
  ['P&L neto', 110],
];
const TABLE_WIDTH = COLUMNS.reduce((sum, [, width]) => sum + width, 0);
const RESULT = COLUMNS.length - 1;

/** The trade list; only the rows in view (and a few around them) are rendered, so long histories scroll smoothly. */
export function TradeTable({ trades, accountLabel, noteOf, onOpen }: TradeTableProps) {
  const viewport = useRef<HTMLDivElement>(null);
  const rows = useRowWindow(viewport, ROW_HEIGHT, trades.length);

  return (
    <div ref={viewport} data-testid="trade-list" style={{ overflow: 'auto', height: 'calc(100vh - 150px)', minHeight: 240 }}>
      <Table
        highlightOnHover
        stickyHeader
        verticalSpacing={0}
        miw={TABLE_WIDTH}
        style={{ tableLayout: 'fixed', whiteSpace: 'nowrap' }}
        styles={{ td: { overflow: 'hidden', textOverflow: 'ellipsis' }, th: { whiteSpace: 'normal', lineHeight: 1.2 } }}
      >
        <Table.Thead>
          <Table.Tr style={{ height: ROW_HEIGHT }}>
            {COLUMNS.map(([title, width], column) => (
              <Table.Th key={title} w={width} style={column === RESULT ? { ...pinnedResult, zIndex: 1 } : undefined}>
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
              />
            );
          })}
          {rows.padBottom > 0 && <tr aria-hidden style={{ height: rows.padBottom }} />}
        </Table.Tbody>
      </Table>
    </div>
  );
}
