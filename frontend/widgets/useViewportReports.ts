// The scroll position and height of a scrolling element, reported from the commit: the first report comes with
// the first frame, after its layout, so nothing here asks the browser for a layout of its own.
import { useLayoutEffect, type RefObject } from 'react';

export function useViewportReports(
  viewport: RefObject<HTMLElement | null>,
  report: (top: number, height: number) => void,
): void {
  useLayoutEffect(() => {
    const element = viewport.current;
    if (!element) return;
    const measure = () => report(element.scrollTop, element.clientHeight);
    element.addEventListener('scroll', measure, { passive: true });
    const resize = new ResizeObserver(measure);
    resize.observe(element);
    return () => {
      element.removeEventListener('scroll', measure);
      resize.disconnect();
    };
  }, [viewport, report]);
}
