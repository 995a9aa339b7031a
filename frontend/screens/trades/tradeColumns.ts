// The trade list's columns. Fixed widths keep the columns still while rows come and go during scrolling; a list
// narrower than all of them drops the least needed ones rather than scroll sideways.

export type TradeColumnId =
  'day' | 'entry' | 'account' | 'root' | 'side' | 'qty' | 'entryPrice' | 'exitPrice' | 'tags' | 'rating' | 'net';

export interface TradeColumn {
  id: TradeColumnId;
  title: string;
  width: number;
  /** Narrow lists drop the lowest first; a column without one always shows. */
  dropRank?: number;
}

// The prices and the size are in the trade's drawer; the day already dates the trade; day, symbol, side and result
// always show, and the journal's tags and rating last the longest of the others.
export const TRADE_COLUMNS: readonly TradeColumn[] = [
  { id: 'day', title: 'Día', width: 122 },
  { id: 'entry', title: 'Entrada', width: 136, dropRank: 4 },
  { id: 'account', title: 'Cuenta', width: 138, dropRank: 7 },
  { id: 'root', title: 'Símbolo', width: 76 },
  { id: 'side', title: 'Lado', width: 72 },
  { id: 'qty', title: 'Contratos', width: 92, dropRank: 3 },
  { id: 'entryPrice', title: 'Precio entrada', width: 100, dropRank: 1 },
  { id: 'exitPrice', title: 'Precio salida', width: 100, dropRank: 2 },
  { id: 'tags', title: 'Etiquetas', width: 158, dropRank: 6 },
  { id: 'rating', title: 'Nota', width: 52, dropRank: 5 },
  { id: 'net', title: 'P&L neto', width: 110 },
];

export const columnsWidth = (columns: readonly TradeColumn[]) => columns.reduce((sum, column) => sum + column.width, 0);

/** The columns that fit `width` pixels, in table order; every column while the width is unknown (null). */
export function columnsFitting(width: number | null): readonly TradeColumn[] {
  if (width === null) return TRADE_COLUMNS;
  const dropped = new Set<TradeColumnId>();
  const byRank = TRADE_COLUMNS.filter((column) => column.dropRank !== undefined).sort(
    (a, b) => a.dropRank! - b.dropRank!,
  );
  let total = columnsWidth(TRADE_COLUMNS);
  for (const column of byRank) {
    if (total <= width) break;
    dropped.add(column.id);
    total -= column.width;
  }
  return TRADE_COLUMNS.filter((column) => !dropped.has(column.id));
}
