// Host figures: the median IPC round trip from the page, and the time from process start to the first painted
// page. Run through scripts/bench (needs the built program and a display).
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

async function ipcRoundTrips(count) {
  const temp = tempEnv();
  const session = await Session.start(temp.env);
  await session.waitFor('return !!window.__TAVLO_IPC__');
  // The page's clock ticks in whole milliseconds, so each sample is the mean of a batch of sequential calls.
  const times = await session.executeAsync(`
    const [count, done] = arguments;
    (async () => {
      const times = [];
      for (let batch = 0; batch < count / 50; batch++) {
        const start = performance.now();
        for (let i = 0; i < 50; i++) await window.__TAVLO_IPC__.invoke("launch_mode", {});
        times.push((performance.now() - start) / 50);
      }
      return times;
    })().then(done);`, [count]);
  await session.stop();
  await temp.cleanup();
  return times;
}

const starts = [];
for (let i = 0; i < 5; i++) starts.push(await coldStart());
const pick = (key) => median(starts.map((s) => s[key])).toFixed(0);
console.log(`cold start to first paint: median ${pick('total')} ms ` +
  `(to navigation start ${pick('toNavigation')} ms, navigation to paint ${pick('toPaint')} ms; ` +
  `runs ${starts.map((s) => s.total.toFixed(0)).join(', ')})`);
const trips = await ipcRoundTrips(5000);
console.log(`IPC round trip (launch_mode, ${trips.length} batches of 50): median ${median(trips).toFixed(3)} ms`);
