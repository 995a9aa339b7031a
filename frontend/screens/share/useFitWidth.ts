import { useLayoutEffect, useRef } from 'react';

function fit(element: HTMLElement, fontSize: number): void {
  element.style.fontSize = `${fontSize}px`;
  if (element.scrollWidth <= element.clientWidth) return;
  // Glyph widths do not scale exactly with the size: step down from the estimate until the line really fits.
  let size = Math.floor((fontSize * element.clientWidth) / element.scrollWidth);
  element.style.fontSize = `${size}px`;
  while (size > 1 && textWidth(element) > element.clientWidth) {
    size -= 1;
    element.style.fontSize = `${size}px`;
  }
}

// The element's scroll width is rounded to whole pixels; the text's own box is not.
function textWidth(element: HTMLElement): number {
  const range = document.createRange();
  range.selectNodeContents(element);
  return range.getBoundingClientRect().width / scaleOf(element);
}

// A card shown scaled down (the share dialog's preview) reports scaled boxes.
const scaleOf = (element: HTMLElement) => element.getBoundingClientRect().width / element.offsetWidth || 1;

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
