// How long the views, tabs, filters and the trade drawer take in the real program with a generated DeepCharts folder
// of about 1,400 and 20,000 trades: from the click to the end of the first frame that paints the new state.
// Each figure stands beside a reference measured in the same page and run (a click that changes one element's
// text), since the machine is shared. Run through scripts/bench (needs the built program and a display).
import { loadavg } from 'node:os';
import { Session } from '../tests/e2e/harness.mjs';
import { KEY, click, find, pressKey } from '../tests/e2e/ui.mjs';
import { connectFolder, profileWithFolder } from './deepchartsProfile.mjs';
import { referenceButton, settle, timedClick } from './frameProbe.mjs';

const ROUNDS = Number(process.env.VIEW_BENCH_ROUNDS ?? 5);
const SIZES = (process.env.VIEW_BENCH_SIZES ?? '1400,20000').split(',').map(Number);
// Which groups of figures to take: VIEW_BENCH_PARTS=views takes only the view switches.
const PARTS = (process.env.VIEW_BENCH_PARTS ?? 'views,dashboard,trades').split(',');
// Round trips per account and weekday: a few weeks of history for the small folder, about a year for the big one.
const PER_DAY = { 1400: 10, 20000: 16 };
const BUDGET_MS = (trades) => (trades <= 1400 ? 100 : 300);
const WINDOW = { width: 1440, height: 900 };

// Declarations the `shown` expressions use, as ui.mjs's lookups do.
const LOOKUPS = `
const text = (e) => e.textContent.replace(/\\s+/g, ' ').trim();
const visible = (e) => !!e && e.getClientRects().length > 0;
const view = (id) => document.querySelector('[data-testid="main-area"][data-view="' + id + '"]');
const activeLabel = (name) => [...document.querySelectorAll('label[data-active]')].some((l) => text(l) === name);
const selectedTab = (name) => [...document.querySelectorAll('[role=tab][aria-selected=true]')].some((t) => text(t) === name);
const drawer = () => [...document.querySelectorAll('[role=dialog]')].find(visible);
const countText = () => text(document.querySelector('[data-testid=trade-count]'));
`;
// An expression for ui.find with the declarations above in scope.
const page = (expression) => `(() => { ${LOOKUPS}; return ${expression}; })()`;
const label = (name) => `[...document.querySelectorAll('label')].find((l) => text(l) === ${JSON.stringify(name)})`;
const tab = (name) => `[...document.querySelectorAll('[role=tab]')].find((t) => text(t) === ${JSON.stringify(name)})`;
const navItem = (id) => `document.querySelector('[data-testid="nav-item-${id}"]')`;
const visibleOption = (name) =>
  `[...document.querySelectorAll('[role=option]')].find((o) => text(o) === ${JSON.stringify(name)} && visible(o))`;
const filterButton = (placeholder) =>
  `[...document.querySelectorAll('[data-testid=main-area] button')].find((b) => text(b) === ${JSON.stringify(placeholder)})`;

const VIEWS = ['trades', 'journal', 'notebook', 'news', 'accounts', 'settings', 'dashboard'];
// A view is shown once its page has replaced the loading notice and drawn its title.
const viewShown = (id) => `view("${id}") && !document.querySelector('[data-testid=page-loading]') && view("${id}").querySelector('h2')`;
const DASHBOARD_TABS = ['Estado de cuentas', 'Comparar', 'Resumen'];
const PERIODS = ['Semana', 'Mes', '3 meses', 'Año', 'Todo'];

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

// The program with its own throw-away folders; the picker opens in Documentos/Deepchart, which holds the trades.
async function startWithFolder(trades) {
  const { temp, folder } = profileWithFolder(trades, PER_DAY[trades] ?? 16);
  const session = await Session.start(temp.env);
  await session.request('POST', `/session/${session.id}/window/rect`, WINDOW).catch(() => {});
  await find(session, 'document.querySelector("[data-testid=app-shell]")', 60000);
  const connectedAt = Date.now();
  await connectFolder(session, folder);
  return { session, temp, written: folder.trades, importMs: Date.now() - connectedAt };
}

class Run {
  constructor(session) {
    this.session = session;
    this.samples = new Map();
  }

  async untimed(target, shown) {
    await click(this.session, await find(this.session, page(target)));
    await find(this.session, page(shown), 60000);
    await settle(this.session);
  }

  async timed(figure, target, shown) {
    const element = await find(this.session, page(target));
    const times = await timedClick(this.session, element, { lookups: LOOKUPS, shown });
    const samples = this.samples.get(figure) ?? { framed: [], painted: [], settled: [] };
    for (const key of Object.keys(samples)) samples[key].push(times[key]);
    this.samples.set(figure, samples);
    await settle(this.session);
  }

  async reference() {
    const { target, shown } = await referenceButton(this.session);
    await this.timed('reference: a click that changes one text', target, shown);
  }
}

async function views(run) {
  for (const id of VIEWS) {
    await run.reference();
    await run.timed(`view: ${id}`, navItem(id), viewShown(id));
  }
}

async function dashboard(run) {
  for (const name of DASHBOARD_TABS) await run.timed(`dashboard tab: ${name}`, tab(name), `selectedTab(${JSON.stringify(name)})`);
  await find(run.session, 'document.querySelector("[data-testid=dashboard-summary]")');
  // Ends on the period it started from.
  const current = await find(run.session,
    page(`[...document.querySelectorAll('[data-testid=summary-filters] label[data-active]')].map(text)[0]`));
  const order = [...PERIODS.slice(PERIODS.indexOf(current) + 1), ...PERIODS.slice(0, PERIODS.indexOf(current) + 1)];
  for (const name of order) await run.timed(`dashboard period: ${name}`, label(name), `activeLabel(${JSON.stringify(name)})`);
  await accountFilter(run, 'dashboard account filter', 'Cuentas', 'true');
}

// Picks the first account in a filter's open list and then takes it off again, each a timed click; `changed` is
// what else shows the pick.
async function accountFilter(run, figure, placeholder, changed) {
  const listed = '[...document.querySelectorAll("[role=option]")].some(visible)';
  await run.untimed(filterButton(placeholder), listed);
  const first = await find(run.session, page('[...document.querySelectorAll("[role=option]")].filter(visible).map(text)[0]'));
  const input = (shows) => `[...document.querySelectorAll('button')].some((b) => ${shows})`;
  await run.timed(`${figure}: pick one`, visibleOption(first),
    `${changed} && ${input(`text(b).startsWith(${JSON.stringify(first)})`)}`);
  await run.timed(`${figure}: clear`, visibleOption(first), input(`text(b) === ${JSON.stringify(placeholder)}`));
  await pressKey(run.session, KEY.escape);
  await find(run.session, page(`!${listed}`));
  await settle(run.session);
}

async function trades(run, total) {
  await run.untimed(navItem('trades'), viewShown('trades'));
  await run.timed('trades status: Cerrados', label('Cerrados'), 'activeLabel("Cerrados")');
  await run.timed('trades status: Todos', label('Todos'), 'activeLabel("Todos")');
  await accountFilter(run, 'trades account filter', 'Todas las cuentas', `countText() !== "${total} trades"`);
  // The second of the look-alike rows: the first may sit under the sticky header's shadow.
  const row = 'document.querySelectorAll("[data-testid=trade-list] tbody tr:not([aria-hidden])")[1].cells[2]';
  await run.timed('trade drawer: open', row, 'visible(drawer()) && drawer().querySelector(".ProseMirror")');
  await pressKey(run.session, KEY.escape);
  await find(run.session, page('!visible(drawer())'));
  await settle(run.session);
  await run.untimed(navItem('dashboard'), viewShown('dashboard'));
}

function report(run, trades, load) {
  const reference = median(run.samples.get('reference: a click that changes one text').painted);
  const budget = BUDGET_MS(trades);
  console.log(`\n${trades} trades (load average ${load}; ${ROUNDS} rounds, medians; budget ${budget} ms)`);
  console.log('figure | painted ms | painted / reference | within budget | frame start ms | settled ms');
  for (const [figure, { framed, painted, settled }] of run.samples) {
    const p = median(painted);
    const verdict = figure.startsWith('reference') ? '' : p <= budget ? 'yes' : 'NO';
    const ms = (values) => median(values).toFixed(0);
    console.log(`${figure} | ${p.toFixed(0)} | ${(p / reference).toFixed(1)} | ${verdict} | ${ms(framed)} | ${ms(settled)}`);
  }
}

async function rounds(run, total) {
  if (PARTS.includes('views')) await views(run);
  if (PARTS.includes('dashboard')) await dashboard(run);
  if (PARTS.includes('trades')) await trades(run, total);
}

const loadAverage = () => loadavg().map((l) => l.toFixed(1)).join(' ');

for (const size of SIZES) {
  const { session, temp, written, importMs } = await startWithFolder(size);
  try {
    console.log(`\nfolder of ${written} trades: connected and listed in ${importMs} ms`);
    const warmUp = new Run(session);
    // The first visit of each view loads its code, the first drawer its editor: not what these figures are about.
    await rounds(warmUp, written);
    const run = new Run(session);
    const loadBefore = loadAverage();
    for (let round = 0; round < ROUNDS; round++) await rounds(run, written);
    report(run, written, `${loadBefore} before, ${loadAverage()} after`);
  } finally {
    await session.stop();
    await temp.cleanup();
  }
}
