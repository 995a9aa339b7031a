import { startTransition, useEffect, useState } from 'react';

/**
 * `value` as it was when the last frame was drawn: a change shows in the next frame without what reads this, which
 * renders in a transition right after. Undefined until the first frame after mount is drawn.
 */
export function useAfterPaint<T>(value: T): T | undefined {
  const [shown, setShown] = useState<{ value: T } | null>(null);
  useEffect(() => {
    let queued: number | undefined;
    const frame = requestAnimationFrame(() => {
      // A frame callback runs before the frame is drawn; a task queued from it runs once it is.
      queued = window.setTimeout(() =>
        startTransition(() => setShown((last) => (last && Object.is(last.value, value) ? last : { value }))),
      );
    });
    return () => {
      cancelAnimationFrame(frame);
      window.clearTimeout(queued);
    };
  }, [value]);
  return shown?.value;
}
