// Start-up milestones as performance marks, each at the end of the first frame that draws it: the shell (with its
// progress notice while the data loads) and the first view with its data. A driver attaches to the window long
// after both, so the start-up benchmark reads the marks afterwards; nothing else uses them.
export const SHELL_PAINTED = 'shell painted';
export const VIEW_PAINTED = 'first view painted';

const present = (selector: string) => document.querySelector(selector) !== null;

const milestones: { mark: string; shown: () => boolean }[] = [
  { mark: SHELL_PAINTED, shown: () => present('[data-testid=shell-loading], [data-testid=app-shell]') },
  // The shell is marked ready once the data has loaded; the view has drawn its title and no loading notice is left.
  {
    mark: VIEW_PAINTED,
    shown: () =>
      present('[data-testid=app-shell] [data-testid=main-area] h2') && !present('[data-testid=page-loading]'),
  },
];

// A frame's callbacks run before it is drawn; a message posted from them runs once it has been.
function markAfterFrame(mark: string): void {
  requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => performance.mark(mark);
    channel.port2.postMessage(null);
  });
}

/** Watches the page until the last milestone is in it. No DOM: no marks. */
export function markStartupPaints(): void {
  if (typeof MutationObserver === 'undefined' || typeof document === 'undefined') return;
  const pending = [...milestones];
  const observer = new MutationObserver(() => {
    for (let next = pending[0]; next?.shown(); next = pending[0]) {
      pending.shift();
      markAfterFrame(next.mark);
    }
    if (pending.length === 0) observer.disconnect();
  });
  observer.observe(document.body, {
    childList: true,
    subtree: true,
    attributes: true,
    attributeFilter: ['data-testid'],
  });
}
