// Host figures: the time from process start to the first painted page (the command round trip is
// transport_bench.mjs). Run through scripts/bench (needs the built program and a display).
import { Session, tempEnv } from '../tests/e2e/harness.mjs';

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

// From the request that makes the driver start the program to the page's first contentful paint, with an empty
// profile: an upper bound of the program's own start, as it includes the driver's launch and session handshake.
async function coldStart() {
  const temp = tempEnv();
  const session = await Session.start(temp.env);
  const page = await session.waitFor(`
    const paint = performance.getEntriesByType("paint").find((e) => e.name === "first-contentful-paint");
    return paint ? { origin: performance.timeOrigin, painted: performance.timeOrigin + paint.startTime } : null;`);
  const started = session.startedAt;
  await session.stop();
  await temp.cleanup();
  return { total: page.painted - started, toNavigation: page.origin - started, toPaint: page.painted - page.origin };
}

const starts = [];
for (let i = 0; i < 5; i++) starts.push(await coldStart());
const pick = (key) => median(starts.map((s) => s[key])).toFixed(0);
console.log(`cold start to first paint: median ${pick('total')} ms ` +
  `(to navigation start ${pick('toNavigation')} ms, navigation to paint ${pick('toPaint')} ms; ` +
  `runs ${starts.map((s) => s.total.toFixed(0)).join(', ')})`);
