// The rows worth rendering of a scrolled list whose rows differ in height (their text wraps in a narrow window).
import { useCallback, useLayoutEffect, useRef, useState, type RefObject } from 'react';
import { measuredOffsets, measuredRange, type MeasuredRange } from './measuredRange';
import { useViewportReports } from '../../widgets/useViewportReports';

const OVERSCAN = 8;

export interface MeasuredWindow extends MeasuredRange {
  /** Ref callback for each rendered row, which carries its key in `data-row-key`: measures it once laid out. */
  observe: (row: HTMLElement | null) => (() => void) | undefined;
  /** Scrolls the least that brings row `index` whole into sight, as `scrollIntoView({ block: 'nearest' })` does. */
  reveal: (index: number) => void;
}

/**
 * A row counts `estimate` pixels until it has been laid out, then its own height, kept under its key so that it
 * follows the row when the list changes. Heights and scrolling are read when the browser reports them after a
 * layout, never by asking for one; until the viewport's size arrives with the first frame it is taken as
 * `expectedHeight`. Rows that turn out taller or shorter than counted above the view move the scroll position
 * with them, so what is in view stays still.
 */
export function useMeasuredWindow(
  viewport: RefObject<HTMLElement | null>,
  keys: readonly string[],
  estimate: number,
  gap: number,
  expectedHeight: number,
): MeasuredWindow {
  const [heights, setHeights] = useState<ReadonlyMap<string, number>>(() => new Map());
  const [scroll, setScroll] = useState({ top: 0, height: expectedHeight });
  const offsets = measuredOffsets(keys, heights, estimate, gap);
  const range = measuredRange(offsets, scroll.top, scroll.height, OVERSCAN);

  // What the last render drew, for the observers' callbacks.
  const drawn = useRef({ keys, heights, offsets, range, scroll });
  const pendingReveal = useRef<number | null>(null);
  // Where the viewport is, which moves without a render while the same rows stay rendered.
  const place = useRef({ top: 0, height: expectedHeight });
  useLayoutEffect(() => {
    drawn.current = { keys, heights, offsets, range, scroll };
  });

  const follow = useCallback((top: number, height: number) => {
    place.current = { top, height };
    const { offsets: at, range: shown } = drawn.current;
    const next = measuredRange(at, top, height, OVERSCAN);
    // Only a row coming into or leaving the rendered ones draws the list again, not every scrolled pixel.
    if (next.start !== shown.start || next.end !== shown.end || height !== drawn.current.scroll.height) {
      setScroll({ top, height });
    }
  }, []);

  const scrollTo = useCallback(
    (index: number, at: readonly number[], rowHeight: number) => {
      const element = viewport.current;
      const { top, height } = place.current;
      const rowTop = at[index] ?? 0;
      const to = rowTop < top ? rowTop : rowTop + rowHeight > top + height ? rowTop + rowHeight - height : null;
      if (!element || to === null) return false;
      element.scrollTop = to;
      place.current = { top: to, height };
      // The rows of the new place render now rather than after the scroll event's frame has shown them missing.
      setScroll({ top: to, height });
      return true;
    },
    [viewport],
  );

  const reveal = useCallback(
    (index: number) => {
      const { keys: shownKeys, heights: known, offsets: at } = drawn.current;
      const scrolled = scrollTo(index, at, known.get(shownKeys[index] ?? '') ?? estimate);
      // The rows of the new place are laid out with the next frame; they may show the estimate to be off.
      pendingReveal.current = scrolled ? index : null;
    },
    [scrollTo, estimate],
  );

  const [rowObserver] = useState(
    () =>
      new ResizeObserver((entries) => {
        const element = viewport.current;
        const { keys: shownKeys, heights: known, offsets: at } = drawn.current;
        const next = new Map(known);
        const firstInView = measuredRange(at, element?.scrollTop ?? 0, 0, 0).start;
        let changed = false;
        let above = 0;
        for (const entry of entries) {
          const key = (entry.target as HTMLElement).dataset.rowKey;
          const height = entry.borderBoxSize[0]?.blockSize;
          // A row taken out of the page reports no height.
          if (key === undefined || !height) continue;
          const counted = known.get(key) ?? estimate;
          if (height === counted) continue;
          changed = true;
          next.set(key, height);
          if (shownKeys.indexOf(key) < firstInView) above += height - counted;
        }
        const index = pendingReveal.current;
        pendingReveal.current = null;
        if (!changed) return;
        if (element && above !== 0) element.scrollTop += above;
        drawn.current.heights = next;
        setHeights(next);
        if (index !== null) {
          // A row revealed among rows not yet laid out is brought into sight again once they have been.
          scrollTo(
            index,
            measuredOffsets(shownKeys, next, estimate, gap),
            next.get(shownKeys[index] ?? '') ?? estimate,
          );
        }
      }),
  );
  useLayoutEffect(() => () => rowObserver.disconnect(), [rowObserver]);

  const observe = useCallback(
    (row: HTMLElement | null) => {
      if (!row) return;
      rowObserver.observe(row);
      return () => rowObserver.unobserve(row);
    },
    [rowObserver],
  );

  useViewportReports(viewport, follow);

  return { ...range, observe, reveal };
}
