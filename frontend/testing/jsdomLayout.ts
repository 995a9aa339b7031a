// Test helper: what the component kit asks of a browser that jsdom lacks.
export function stubLayout(): void {
  stubMediaQueries(false);
  window.ResizeObserver = class {
    observe() {}
    unobserve() {}
    disconnect() {}
  };
  Element.prototype.scrollIntoView = () => undefined;
}

/** `stubLayout`, and the rectangles the note editor asks for when it scrolls the cursor into view. */
export function stubEditorLayout(): void {
  stubLayout();
  const noRects = () => [] as unknown as DOMRectList;
  Element.prototype.getClientRects = noRects;
  Range.prototype.getClientRects = noRects;
  Range.prototype.getBoundingClientRect = () => new DOMRect();
}

/** jsdom has no media queries: every query (the theme's colour scheme among them) answers `matches`. */
export function stubMediaQueries(matches: boolean): void {
  window.matchMedia = () =>
    ({
      matches,
      addEventListener: () => undefined,
      removeEventListener: () => undefined,
    }) as unknown as MediaQueryList;
}
