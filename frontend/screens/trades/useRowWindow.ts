import { useCallback, useEffect, useState, type RefObject } from 'react';
import { visibleRange, type RowWindow } from './visibleRange';

const OVERSCAN = 10;

/** Follows the scroll position and height of `viewport` and gives the rows worth rendering. */
export function useRowWindow(viewport: RefObject<HTMLElement | null>, rowHeight: number, count: number): RowWindow {
  const [scroll, setScroll] = useState({ top: 0, height: 800 });

  const measure = useCallback(() => {
    const element = viewport.current;
    if (element) setScroll({ top: element.scrollTop, height: element.clientHeight });
  }, [viewport]);

  useEffect(() => {
    const element = viewport.current;
    if (!element) return;
    measure();
    element.addEventListener('scroll', measure, { passive: true });
    const resize = new ResizeObserver(measure);
    resize.observe(element);
    return () => {
      element.removeEventListener('scroll', measure);
      resize.disconnect();
    };
  }, [viewport, measure]);

  return visibleRange(scroll.top, scroll.height, rowHeight, count, OVERSCAN);
}
