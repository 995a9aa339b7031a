import { useLayoutEffect, useState, type RefObject } from 'react';
import { flushSync } from 'react-dom';
import { columnsFitting, TRADE_COLUMNS, type TradeColumn } from './tradeColumns';

// What the last list laid out fitted.
let lastFitting: readonly TradeColumn[] = TRADE_COLUMNS;

/**
 * The columns that fit the element's inner width (scroll bar excluded), followed as it changes. The width is read
 * when the browser reports it after a layout, never by asking for one; the first report comes before the first
 * frame is painted, and a change of columns is drawn at once (flushSync), so a narrow list never shows the columns
 * that do not fit. Until that report a list starts with the columns the last one fitted (every column the first
 * time), so a list opened again in a window of the same size draws its rows once.
 */
export function useFittingColumns(ref: RefObject<HTMLElement | null>): readonly TradeColumn[] {
  const [columns, setColumns] = useState(lastFitting);

  useLayoutEffect(() => {
    const element = ref.current;
    if (!element) return;
    const resize = new ResizeObserver(() => {
      const fitting = columnsFitting(element.clientWidth || null);
      lastFitting = fitting;
      // Narrow lists drop columns in a fixed order, so the same count means the same columns.
      flushSync(() => setColumns((shown) => (shown.length === fitting.length ? shown : fitting)));
    });
    resize.observe(element);
    return () => resize.disconnect();
  }, [ref]);

  return columns;
}
