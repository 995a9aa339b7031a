import { useLayoutEffect, useRef } from 'react';

function fit(element: HTMLElement, fontSize: number): void {
  element.style.fontSize = `${fontSize}px`;
  if (element.scrollWidth > element.clientWidth) {
    element.style.fontSize = `${Math.floor((fontSize * element.clientWidth) / element.scrollWidth)}px`;
  }
}

/**
 * Shrinks the element's font until its one line fits its width: a long figure is written smaller, never cut. It is
 * measured again once the web font has loaded; the capture copies computed styles, so the image gets the same size.
 */
export function useFitWidth<T extends HTMLElement>(fontSize: number, content: unknown) {
  const ref = useRef<T>(null);
  useLayoutEffect(() => {
    const element = ref.current;
    if (!element) return;
    fit(element, fontSize);
    let live = true;
    void document.fonts?.ready.then(() => live && fit(element, fontSize));
    return () => {
      live = false;
    };
  }, [fontSize, content]);
  return ref;
}
