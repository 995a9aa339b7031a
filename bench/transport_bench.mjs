// The command round trip from the page over each transport, side by side in one page of the real program:
// `invokeJson` (the script message handler) against `invoke` (ipc://). Run through scripts/bench (needs the built
// program and a display).
import { loadavg } from 'node:os';

import { Session, tempEnv } from '../tests/e2e/harness.mjs';

const BATCHES = 60;
const CALLS = 50;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

const temp = tempEnv();
const session = await Session.start(temp.env);
try {
  await session.waitFor('return !!window.__TAVLO_IPC__');
  // The page's clock ticks in whole milliseconds, so each sample is the mean of a batch of sequential calls. The
  // two transports take turns batch by batch, so a change of load on the machine hits both alike.
  const times = await session.executeAsync(`
    const [batches, calls, done] = arguments;
    const ipc = window.__TAVLO_IPC__;
    const transports = { handler: () => ipc.invokeJson("launch_mode", {}), ipc: () => ipc.invoke("launch_mode", {}) };
    (async () => {
      const times = { handler: [], ipc: [] };
      for (let batch = 0; batch < batches; batch++) {
        for (const [name, call] of Object.entries(transports)) {
          const start = performance.now();
          for (let i = 0; i < calls; i++) await call();
          times[name].push((performance.now() - start) / calls);
        }
      }
      return times;
    })().then(done);`, [BATCHES, CALLS]);
  const handler = median(times.handler);
  const ipc = median(times.ipc);
  console.log(`command round trip (launch_mode, ${BATCHES} batches of ${CALLS} per transport): ` +
    `message handler ${handler.toFixed(3)} ms, ipc:// ${ipc.toFixed(3)} ms, ratio ${(handler / ipc).toFixed(2)}; ` +
    `load average ${loadavg().map((l) => l.toFixed(1)).join(', ')}`);
} finally {
  await session.stop();
  await temp.cleanup();
}
