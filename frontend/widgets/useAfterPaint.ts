import { startTransition, useEffect, useState } from 'react';
import { afterNextPaint } from './afterNextPaint';

/**
 * `value` as it was when the last frame was drawn: a change shows in the next frame without what reads this, which
 * renders in a transition right after. Undefined until the first frame after mount is drawn.
 */
export function useAfterPaint<T>(value: T): T | undefined {
  const [shown, setShown] = useState<{ value: T } | null>(null);
  useEffect(
    () =>
      afterNextPaint(() =>
        startTransition(() => setShown((last) => (last && Object.is(last.value, value) ? last : { value }))),
      ),
    [value],
  );
  return shown?.value;
}
