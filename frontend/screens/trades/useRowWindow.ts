import { useCallback, useState, type RefObject } from 'react';
import { useViewportReports } from '../../widgets/useViewportReports';
import { useAfterPaint } from '../../widgets/useAfterPaint';
import { visibleRange, type RowWindow } from './visibleRange';

const OVERSCAN = 10;

/**
 * Follows the scroll position and height of `viewport` and gives the rows worth rendering. Until the viewport's own
 * size arrives with the first frame, its height is taken as `expectedHeight`; the rows rendered around the view
 * cover a small difference, so an opening list renders its rows once. Only a row coming into or leaving the view
 * renders the list again, not every scrolled pixel.
 *
 * The rows around the view are there for scrolling: when the list opens or `listed` changes (what it lists, such as
 * its filters), the first frame draws the rows in view alone and those around them follow right after it.
 */
export function useRowWindow(
  viewport: RefObject<HTMLElement | null>,
  rowHeight: number,
  count: number,
  expectedHeight: number,
  listed: unknown,
): RowWindow {
  const [rows, setRows] = useState(() => ({ first: 0, inView: Math.ceil(expectedHeight / rowHeight) }));
  const painted = useAfterPaint(listed);

  const follow = useCallback(
    (top: number, height: number) => {
      const next = { first: Math.floor(Math.max(0, top) / rowHeight), inView: Math.ceil(height / rowHeight) };
      setRows((shown) => (shown.first === next.first && shown.inView === next.inView ? shown : next));
    },
    [rowHeight],
  );

  useViewportReports(viewport, follow);

  const overscan = painted === listed ? OVERSCAN : 0;
  return visibleRange(rows.first * rowHeight, rows.inView * rowHeight, rowHeight, count, overscan);
}
