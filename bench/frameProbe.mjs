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
  // Starts watching without a click: resolves with the end of the first frame that shows 'shown()', on the page's
  // epoch clock, and whether it already held when the watch began.
  watch(shown, timeoutMs) {
    const already = shown();
    this.watched = (async () => {
      const deadline = performance.now() + timeoutMs;
      while (!(await frame(shown))) {
        if (performance.now() > deadline) return { error: 'never shown' };
      }
      return { paintedAt: performance.timeOrigin + (await afterPaint()), already };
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

/**
 * Starts watching the page for `shown` (an expression, with `lookups` in scope); the returned function resolves with
 * { paintedAt, already }: the end of the first frame that showed it on the page's epoch clock (see `pageClock`), and
 * whether it held already when the watch began (then paintedAt tells nothing).
 */
export async function watchFor(session, { lookups = '', shown }, timeoutMs = 60000) {
  await installProbe(session);
  await session.execute(`${lookups}\nwindow.__frameProbe.watch(() => !!(${shown}), ${timeoutMs});`);
  return async () => {
    const result = await session.executeAsync('const done = arguments[0]; window.__frameProbe.watched.then(done);');
    if (result.error) throw new Error(`${result.error}: ${shown}`);
    return result;
  };
}

/**
 * How far the page's epoch clock (performance.timeOrigin + now) runs ahead of this process's Date.now(), from the
 * quickest of a few round trips: page time minus this offset is a time on this side's clock.
 */
export async function pageClock(session) {
  let best = null;
  for (let i = 0; i < 5; i++) {
    const before = Date.now();
    const page = await session.execute('return performance.timeOrigin + performance.now();');
    const after = Date.now();
    if (!best || after - before < best.trip) best = { trip: after - before, offset: page - (before + after) / 2 };
  }
  return best.offset;
}

/**
 * A plain button added to the page whose click changes its own text and nothing else: a click and one frame with
 * the page around it, the reference of the click timings. Gives the { target, shown } of its next click.
 */
export async function referenceButton(session) {
  const clicks = await session.execute(`
    const shown = document.getElementById('bench-reference');
    if (shown) return Number(shown.textContent);
    const button = document.createElement('button');
    button.id = 'bench-reference';
    button.textContent = '0';
    Object.assign(button.style, { position: 'fixed', left: '50%', bottom: '2px', zIndex: 100000 });
    button.addEventListener('click', () => (button.textContent = String(Number(button.textContent) + 1)));
    document.body.append(button);
    return 0;`);
  return {
    target: `document.getElementById('bench-reference')`,
    shown: `document.getElementById('bench-reference').textContent === '${clicks + 1}'`,
  };
}

/** Waits until the page has gone a few frames without a change. */
export const settle = async (session) => {
  await installProbe(session);
  await session.executeAsync('const done = arguments[0]; window.__frameProbe.settled().then(() => done());');
};
