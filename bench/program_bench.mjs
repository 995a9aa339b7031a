// Start-up, folder load, refresh and idle memory of the real program, each beside a reference taken in the same
// run (the machine is shared, so only the ratios compare between runs):
// - first paint, from the program's exec to the end of the page's first frame that shows the shell (a mark that
//   the start-up sets, frontend/shell/startupTiming.ts), with an empty profile and with a connected folder of 2,000
//   execution files; reference: a bare WebKitGTK window (bench_bare_webview) loading a one-line page that sets
//   the same mark the same way;
// - the folder's trades shown: from exec to the end of the first frame of the start view (the dashboard) drawn
//   with every trade loaded (the start-up's second mark); the trades page is then checked to list them all;
// - the refresh after one changed file: from the append of a round trip to a ".fills" file to the first painted
//   frame of the trades page that counts it; reference: a click that changes one text in the same page;
// - idle memory: the PSS of the program and all its descendants (the web view's processes) once the page has
//   settled; reference: the bare window showing the same page (the built front end, which runs in browser mode
//   there) and, for scale, the one-line page.
// Run through scripts/bench (needs the built program, bench_bare_webview and a display).
import { mkdirSync, readFileSync, readdirSync, appendFileSync, writeFileSync } from 'node:fs';
import { loadavg } from 'node:os';
import { join } from 'node:path';
import { Session, tempEnv } from '../tests/e2e/harness.mjs';
import { click, find } from '../tests/e2e/ui.mjs';
import { connectFolder, profileWithFolder, tradeCountShown } from './deepchartsProfile.mjs';
import { pageClock, referenceButton, settle, timedClick, watchFor } from './frameProbe.mjs';

const ROUNDS = Number(process.env.PROGRAM_BENCH_ROUNDS ?? 3);
// PROGRAM_BENCH_ONLY=memory: no refreshes, and only the memory figures are printed.
const MEMORY_ONLY = process.env.PROGRAM_BENCH_ONLY === 'memory';
const REFRESHES = MEMORY_ONLY ? 0 : Number(process.env.PROGRAM_BENCH_REFRESHES ?? 5);
const BARE = process.env.BARE_WEBVIEW_EXE;
const DIST = process.env.TAVLO_DIST;
// 5 accounts x 400 weekdays, 10 round trips a day: 2,000 files, 20,000 trades.
const FOLDER = { trades: 20000, perDay: 10 };
// The host folds a burst of file events into one after this long without another (the watch's debounce).
const WATCH_QUIET_MS = 500;
const CLOCK_TICKS = 100; // getconf CLK_TCK on Linux
const WINDOW = { width: 1440, height: 900 };

const LOOKUPS = 'const text = (e) => e.textContent.replace(/\\s+/g, " ").trim();';

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const loadAverage = () => loadavg().map((l) => l.toFixed(1)).join(' ');

function childrenOf(pid) {
  try {
    return readdirSync(`/proc/${pid}/task`).flatMap((task) =>
      readFileSync(`/proc/${pid}/task/${task}/children`, 'utf8').split(' ').filter(Boolean).map(Number),
    );
  } catch {
    return [];
  }
}

const descendantsOf = (pid) => childrenOf(pid).flatMap((child) => [child, ...descendantsOf(child)]);

/** The program the driver started (its only child). */
function programOf(session) {
  const [program] = childrenOf(session.driver.pid);
  if (!program) throw new Error('the driver started no program');
  return program;
}

/** When `pid` was started, on this process's Date.now() clock (to the kernel's 10 ms tick). */
function startedAt(pid) {
  const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
  const ticks = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[19]);
  const uptime = Number(readFileSync('/proc/uptime', 'utf8').split(' ')[0]);
  return Date.now() - uptime * 1000 + (ticks * 1000) / CLOCK_TICKS;
}

/** Proportional set size of `pid` and every process under it, in MB. */
function pssMb(pid) {
  let kb = 0;
  for (const each of [pid, ...descendantsOf(pid)]) {
    try {
      kb += Number(/^Pss:\s+(\d+) kB/m.exec(readFileSync(`/proc/${each}/smaps_rollup`, 'utf8'))?.[1] ?? 0);
    } catch {
      // gone meanwhile
    }
  }
  return kb / 1024;
}

// The page's start-up marks (frontend/shell/startupTiming.ts); the one-line page sets the first itself.
const SHELL_PAINTED = 'shell painted';
const VIEW_PAINTED = 'first view painted';

/**
 * ms from the program's exec to the page's performance mark `name`, once it is set; `inPage` is the part after the
 * page's navigation began (the rest is starting the processes and loading the page).
 */
async function sinceStart(session, started, name) {
  const mark = await session.waitFor(
    `const mark = performance.getEntriesByName(${JSON.stringify(name)})[0];
     return mark ? { at: performance.timeOrigin + mark.startTime, inPage: mark.startTime } : null;`,
    600000,
  );
  return { total: mark.at - (await pageClock(session)) - started, inPage: mark.inPage };
}

async function settledPss(session, program) {
  await settle(session);
  return pssMb(program);
}

/** A throw-away folder holding one page that says one word. */
function oneLinePage() {
  const temp = tempEnv();
  const root = join(temp.root, 'page');
  mkdirSync(root);
  // Marks the end of its first frame the way the program's start-up does.
  const mark = `requestAnimationFrame(() => { const c = new MessageChannel(); c.port1.onmessage = () => performance.mark('${SHELL_PAINTED}'); c.port2.postMessage(null); });`;
  writeFileSync(join(root, 'index.html'), `<!doctype html><title>Tavlo</title><p>Tavlo</p><script>${mark}</script>\n`);
  return { temp, root };
}

/** The bare window on `root`/index.html: first paint and settled memory. */
async function bare(root) {
  const temp = tempEnv();
  const env = { ...temp.env, BARE_WEBVIEW_ROOT: root, BARE_WEBVIEW_PAGE: 'index.html' };
  const session = await Session.start(env, BARE);
  try {
    const program = programOf(session);
    const paint = await sinceStart(session, startedAt(program), SHELL_PAINTED);
    return { paint, pss: await settledPss(session, program) };
  } finally {
    await session.stop();
    await temp.cleanup();
  }
}

/** The program with an empty profile: first paint and settled memory. */
async function emptyProfile() {
  const temp = tempEnv();
  const session = await Session.start(temp.env);
  try {
    const program = programOf(session);
    const paint = await sinceStart(session, startedAt(program), SHELL_PAINTED);
    await find(session, 'document.querySelector("[data-testid=app-shell]")', 60000);
    return { paint, pss: await settledPss(session, program) };
  } finally {
    await session.stop();
    await temp.cleanup();
  }
}

/** A round trip at the end of the newest execution file, one minute after its last fill. */
function appendRoundTrip(folder) {
  const dir = join(folder.root, 'Hist Fills');
  const newest = readdirSync(dir).sort().at(-1);
  const path = join(dir, newest);
  const last = readFileSync(path, 'utf8').trimEnd().split('\n').at(-1).split(';');
  const [symbol, at, marker, price] = [last[0], Number(last[1]), last[2], Number(last[3])];
  appendFileSync(path, `${symbol};${at + 60000};${marker};${price};1\n${symbol};${at + 120000};${marker};${price + 1};-1\n`);
}

/**
 * A later start of a profile whose folder is connected: the shell's first paint, the first view painted with every
 * trade loaded, then the trades page, the refreshes and the settled memory.
 */
async function connectedStart(temp, folder) {
  const session = await Session.start(temp.env);
  try {
    const program = programOf(session);
    const started = startedAt(program);
    const paint = await sinceStart(session, started, SHELL_PAINTED);
    const viewShown = await sinceStart(session, started, VIEW_PAINTED);
    // The start view shows every trade's statistics; the trades page must list them all as well.
    await click(session, await find(session, 'document.querySelector("[data-testid=nav-item-trades]")', 60000));
    await find(session, tradeCountShown(folder.trades), 60000);
    await session.request('POST', `/session/${session.id}/window/rect`, WINDOW).catch(() => {});
    const refreshes = await refreshRounds(session, folder);
    return { paint, viewShown, ...refreshes, pss: await settledPss(session, program) };
  } finally {
    await session.stop();
  }
}

async function refreshRounds(session, folder) {
  const refresh = [];
  const reference = [];
  for (let round = 0; round < REFRESHES; round++) {
    await settle(session);
    const { target, shown } = await referenceButton(session);
    reference.push((await timedClick(session, await find(session, target), { shown })).painted);
    await settle(session);
    const counted = await watchFor(session, { lookups: LOOKUPS, shown: tradeCountShown(++folder.trades) });
    const offset = await pageClock(session);
    const written = Date.now();
    appendRoundTrip(folder);
    const { paintedAt } = await counted();
    refresh.push(paintedAt - offset - written);
  }
  return { refresh, reference };
}

const ms = (value) => `${value.toFixed(0)} ms`;
const mb = (value) => `${value.toFixed(0)} MB`;

function line(figure, value, reference, budget, unit = ms) {
  const ratio = value / reference;
  const verdict = budget === undefined ? '' : budget(value, ratio) ? 'yes' : 'NO';
  console.log(`${figure} | ${unit(value)} | ${unit(reference)} | ${ratio.toFixed(2)} | ${verdict}`);
}

const samples = { bareLine: [], bareApp: [], empty: [], connected: [] };
const loadBefore = loadAverage();
const page = oneLinePage();
const { temp, folder } = profileWithFolder(FOLDER.trades, FOLDER.perDay);
try {
  // The first start connects the folder through the picker; the rounds below are later starts that load it.
  const first = await Session.start(temp.env);
  try {
    await find(first, 'document.querySelector("[data-testid=app-shell]")', 60000);
    await connectFolder(first, folder);
  } finally {
    await first.stop();
  }
  for (let round = 0; round < ROUNDS; round++) {
    samples.bareLine.push(await bare(page.root));
    samples.bareApp.push(await bare(DIST));
    samples.empty.push(await emptyProfile());
    samples.connected.push(await connectedStart(temp, folder));
  }
} finally {
  await temp.cleanup();
  await page.temp.cleanup();
}

const of = (list, key, part = 'total') => median(list.map((sample) => sample[key][part] ?? sample[key]));
const reference = of(samples.bareLine, 'paint');
const inPageReference = of(samples.bareLine, 'paint', 'inPage');
console.log(`\nreal program, ${ROUNDS} starts each, medians (load average ${loadBefore} before, ${loadAverage()} after)`);
console.log(`folder: ${FOLDER.trades / FOLDER.perDay / 5} days x 5 accounts = 2,000 files, ${FOLDER.trades} trades`);
console.log('figure | value | reference | ratio | within budget');
const memory = () => {
  const bareApp = of(samples.bareApp, 'pss');
  line('idle memory, empty profile (ref: bare window, same page)', of(samples.empty, 'pss'), bareApp,
    (_, ratio) => ratio <= 1.1, mb);
  line('idle memory, connected folder (ref: bare window, same page)', of(samples.connected, 'pss'), bareApp,
    (_, ratio) => ratio <= 1.1, mb);
  line('idle memory, bare window with the same page (ref: one-line page)', bareApp, of(samples.bareLine, 'pss'),
    undefined, mb);
  console.log(`idle memory samples (MB): connected ${samples.connected.map((s) => s.pss.toFixed(0)).join(' ')}; bare window, same page ${samples.bareApp.map((s) => s.pss.toFixed(0)).join(' ')}`);
};
if (MEMORY_ONLY) {
  memory();
  process.exit(0);
}
const firstPaint = (what, list) => {
  line(`first paint, ${what} (ref: bare window, one-line page)`, of(list, 'paint'), reference, (_, r) => r <= 1.3);
  line(`  its part after the page's navigation began`, of(list, 'paint', 'inPage'), inPageReference);
};
firstPaint('empty profile', samples.empty);
firstPaint('connected folder', samples.connected);
firstPaint('bare window with the built page', samples.bareApp);
line('folder trades shown after start: first view with its data (ref: bare window first paint)',
  of(samples.connected, 'viewShown'), reference, (value) => value <= 2000);
const refresh = samples.connected.flatMap((s) => s.refresh);
const clickReference = median(samples.connected.flatMap((s) => s.reference));
line('refresh after one changed file, write to painted (ref: click to frame)', median(refresh), clickReference,
  (value) => value <= 150);
line(`  the same less the watch's ${WATCH_QUIET_MS} ms quiet period`, median(refresh) - WATCH_QUIET_MS,
  clickReference, (value) => value <= 150);
memory();
const early = samples.connected.filter((s) => s.paint.total < s.viewShown.total).length;
console.log(`starts whose shell (with the import's progress notice) painted before the data: ${early} of ${ROUNDS}`);
const each = (list, key) => list.map((s) => s[key].total.toFixed(0)).join(' ');
console.log(`first paints (ms): empty profile ${each(samples.empty, 'paint')}; connected ${each(samples.connected, 'paint')}; bare one-line ${each(samples.bareLine, 'paint')}`);
console.log(`first view with the folder's data (ms): ${each(samples.connected, 'viewShown')}`);
console.log(`refresh samples (ms): ${refresh.map((v) => v.toFixed(0)).join(' ')}`);
