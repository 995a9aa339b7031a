import { useLayoutEffect, useState, type RefObject } from 'react';
import { useAfterPaint } from '../../widgets/useAfterPaint';

/**
 * `value` for what is drawn inside `ref`: at once while `ref` is in the window when the value changes, otherwise
 * one frame later (`useAfterPaint`), so that content below the fold does not hold up the frame of a click.
 * Undefined until then.
 */
export function useWhenInView<T>(value: T, ref: RefObject<HTMLElement | null>): T | undefined {
  const later = useAfterPaint(value);
  const [inView, setInView] = useState(false);
  useLayoutEffect(() => {
    const box = ref.current?.getBoundingClientRect();
    // Read after this commit's layout and before its paint: drawn again at once when it shows.
    setInView(!!box && box.bottom > 0 && box.top < window.innerHeight);
  }, [value, ref]);
  return inView ? value : later;
}
