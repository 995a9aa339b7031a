import { useLayoutEffect, useState, type RefObject } from 'react';
import { flushSync } from 'react-dom';
import { columnsFitting, TRADE_COLUMNS, type TradeColumn } from './tradeColumns';

/**
 * The columns that fit the element's inner width (scroll bar excluded), followed as it changes; every column until
 * it is laid out. The width is read when the browser reports it after a layout, never by asking for one; the first
 * report comes before the first frame is painted, and a change of columns is drawn at once (flushSync), so a
 * narrow list never shows the columns that do not fit.
 */
export function useFittingColumns(ref: RefObject<HTMLElement | null>): readonly TradeColumn[] {
  const [columns, setColumns] = useState(TRADE_COLUMNS);

  useLayoutEffect(() => {
    const element = ref.current;
    if (!element) return;
    const resize = new ResizeObserver(() => {
      const fitting = columnsFitting(element.clientWidth || null);
      // Narrow lists drop columns in a fixed order, so the same count means the same columns.
      flushSync(() => setColumns((shown) => (shown.length === fitting.length ? shown : fitting)));
    });
    resize.observe(element);
    return () => resize.disconnect();
  }, [ref]);

  return columns;
}
