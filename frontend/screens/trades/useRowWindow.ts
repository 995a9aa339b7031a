import { useCallback, useLayoutEffect, useRef, useState, type RefObject } from 'react';
import { visibleRange, type RowWindow } from './visibleRange';

const OVERSCAN = 10;

export interface RowWindowView extends RowWindow {
  /** Scrolls the least that brings row `index` whole into sight, as `scrollIntoView({ block: 'nearest' })` does. */
  reveal: (index: number) => void;
}

/**
 * Follows the scroll position and height of `viewport` and gives the rows worth rendering. Until the viewport's own
 * size arrives with the first frame, its height is taken as `expectedHeight`; the rows rendered around the view
 * cover a small difference, so an opening list renders its rows once. Only a row coming into or leaving the view
 * renders the list again, not every scrolled pixel.
 */
export function useRowWindow(
  viewport: RefObject<HTMLElement | null>,
  rowHeight: number,
  count: number,
  expectedHeight: number,
): RowWindowView {
  const seen = useRef({ top: 0, height: expectedHeight });
  const [rows, setRows] = useState(() => ({ first: 0, inView: Math.ceil(expectedHeight / rowHeight) }));

  const follow = useCallback(
    (top: number, height: number) => {
      seen.current = { top, height };
      const next = { first: Math.floor(Math.max(0, top) / rowHeight), inView: Math.ceil(height / rowHeight) };
      setRows((shown) => (shown.first === next.first && shown.inView === next.inView ? shown : next));
    },
    [rowHeight],
  );

  // Observed from the commit, so the first report comes with the first frame, after its layout: nothing here asks
  // the browser for a layout of its own.
  useLayoutEffect(() => {
    const element = viewport.current;
    if (!element) return;
    const measure = () => follow(element.scrollTop, element.clientHeight);
    element.addEventListener('scroll', measure, { passive: true });
    const resize = new ResizeObserver(measure);
    resize.observe(element);
    return () => {
      element.removeEventListener('scroll', measure);
      resize.disconnect();
    };
  }, [viewport, follow]);

  const reveal = useCallback(
    (index: number) => {
      const element = viewport.current;
      const { top, height } = seen.current;
      const rowTop = index * rowHeight;
      const to = rowTop < top ? rowTop : rowTop + rowHeight > top + height ? rowTop + rowHeight - height : null;
      if (!element || to === null) return;
      element.scrollTop = to;
      // The rows of the new place render now rather than after the scroll event's frame has shown them missing.
      follow(to, height);
    },
    [viewport, rowHeight, follow],
  );

  const { first, inView } = rows;
  return { ...visibleRange(first * rowHeight, inView * rowHeight, rowHeight, count, OVERSCAN), reveal };
}
