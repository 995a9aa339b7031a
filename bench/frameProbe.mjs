// Times a click in the page, from the click event: to the start of the first frame that shows the awaited state
// (the script work before it), to that frame's end (painted), and to the end of the last frame that changed the
// page before it went quiet.

import { click } from '../tests/e2e/ui.mjs';

// Installed once per page as window.__frameProbe.
const PROBE = `
if (window.__frameProbe) return true;
let changes = 0;
new MutationObserver((records) => (changes += records.length))
  .observe(document, { subtree: true, childList: true, attributes: true, characterData: true });
// In a frame's callbacks; the message runs once the frame is drawn, so its time is the paint's end.
const frame = (read) => new Promise((resolve) => requestAnimationFrame(() => resolve(read())));
const afterPaint = () => new Promise((resolve) => {
  const channel = new MessageChannel();
  channel.port1.onmessage = () => resolve(performance.now());
  channel.port2.postMessage(null);
});
const QUIET_FRAMES = 3;
const SETTLE_LIMIT_MS = 3000;
// Resolves when QUIET_FRAMES frames in a row changed nothing; gives the end of the last frame that did.
async function settled(since) {
  let last = since;
  let quiet = 0;
  while (quiet < QUIET_FRAMES && performance.now() - since < SETTLE_LIMIT_MS) {
    const before = changes;
    await frame(() => null);
    const painted = await afterPaint();
    if (changes !== before) {
      last = painted;
      quiet = 0;
    } else {
      quiet++;
    }
  }
  return last;
}
window.__frameProbe = {
  settled: () => settled(performance.now()),
  // Starts watching: the next click starts the clock, 'shown()' (checked once a frame) stops it.
  arm(shown, timeoutMs) {
    let start = null;
    window.addEventListener('click', (event) => {
      const now = performance.now();
      const stamp = event.timeStamp;
      start = stamp > 0 && stamp <= now && now - stamp < 1000 ? stamp : now;
    }, { capture: true, once: true });
    this.result = (async () => {
      const deadline = performance.now() + timeoutMs;
      let framed = null;
      while (!(await frame(() => start !== null && shown() && (framed = performance.now())))) {
        if (performance.now() > deadline) return { error: start === null ? 'no click came' : 'never shown' };
      }
      const painted = await afterPaint();
      const quiet = await settled(painted);
      return { framed: framed - start, painted: painted - start, settled: quiet - start };
    })();
  },
};
return true;
`;

/** Makes sure the probe is in the page (a reload drops it). */
export const installProbe = (session) => session.execute(PROBE);

/**
 * Clicks `element` as a user does and resolves with { framed, painted, settled } in ms once `shown` (an expression, with
 * `lookups` in scope) holds in a painted frame.
 */
export async function timedClick(session, element, { lookups = '', shown }, timeoutMs = 30000) {
  await installProbe(session);
  await session.execute(`${lookups}\nwindow.__frameProbe.arm(() => !!(${shown}), ${timeoutMs});`);
  await click(session, element);
  const result = await session.executeAsync('const done = arguments[0]; window.__frameProbe.result.then(done);');
  if (result.error) throw new Error(`${result.error}: ${shown}`);
  return result;
}

/** Waits until the page has gone a few frames without a change. */
export const settle = async (session) => {
  await installProbe(session);
  await session.executeAsync('const done = arguments[0]; window.__frameProbe.settled().then(() => done());');
};
