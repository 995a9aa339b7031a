// The rows worth rendering of a scrolled list whose rows differ in height (their text wraps in a narrow window).
import { useCallback, useLayoutEffect, useRef, useState, type RefObject } from 'react';
import { measuredOffsets, measuredRange, type MeasuredRange } from './measuredRange';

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
  useLayoutEffect(() => {
    drawn.current = { keys, heights, offsets, range, scroll };
  });

  const follow = useCallback((top: number, height: number) => {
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
      const { top, height } = drawn.current.scroll;
      const rowTop = at[index] ?? 0;
      const to = rowTop < top ? rowTop : rowTop + rowHeight > top + height ? rowTop + rowHeight - height : null;
      if (!element || to === null) return;
      element.scrollTop = to;
      drawn.current.scroll = { top: to, height };
      // The rows of the new place render now rather than after the scroll event's frame has shown them missing.
      setScroll({ top: to, height });
    },
    [viewport],
  );

  const reveal = useCallback(
    (index: number) => {
      const { keys: shownKeys, heights: known, offsets: at } = drawn.current;
      pendingReveal.current = index;
      scrollTo(index, at, known.get(shownKeys[index] ?? '') ?? estimate);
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
        let above = 0;
        for (const entry of entries) {
          const key = (entry.target as HTMLElement).dataset.rowKey;
          const height = entry.borderBoxSize[0]?.blockSize;
          if (key === undefined || height === undefined || height === 0) continue;
          const counted = known.get(key) ?? estimate;
          if (height === counted) continue;
          next.set(key, height);
          if (shownKeys.indexOf(key) < firstInView) above += height - counted;
        }
        if (next.size === known.size && [...next].every(([key, height]) => known.get(key) === height)) return;
        if (element && above !== 0) element.scrollTop += above;
        drawn.current.heights = next;
        setHeights(next);
        const index = pendingReveal.current;
        if (index !== null) {
          // A row revealed among rows not yet laid out is brought into sight again once they have been.
          pendingReveal.current = null;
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

  // Observed from the commit, so the first report comes with the first frame, after its layout.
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

  return { ...range, observe, reveal };
}
