import { useLayoutEffect, useState, type RefObject } from 'react';

/** The element's inner width (scroll bar excluded), followed as it changes; null until it is laid out. */
export function useClientWidth(ref: RefObject<HTMLElement | null>): number | null {
  const [width, setWidth] = useState<number | null>(null);

  useLayoutEffect(() => {
    const element = ref.current;
    if (!element) return;
    const measure = () => setWidth(element.clientWidth || null);
    measure();
    const resize = new ResizeObserver(measure);
    resize.observe(element);
    return () => resize.disconnect();
  }, [ref]);

  return width;
}
