// The trades page and the title bar on the real program, under a window manager so that maximising is real.
import assert from 'node:assert/strict';
import { execFile, spawn } from 'node:child_process';
import { after, before, test } from 'node:test';
import { promisify } from 'node:util';

import { CHOOSER_TITLE, deepchartsFolder, roundTrips } from './deepcharts.mjs';
import { privateDisplay } from './display.mjs';
import { Session, tempEnv } from './harness.mjs';
import { chooseInFileChooser } from './picker.mjs';
import { KEY, click, find, invoke, pressKey, read, screenshot } from './ui.mjs';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const folder = deepchartsFolder({
  'Live1_PA-0001_2025-03-04.fills': roundTrips(Date.UTC(2025, 2, 4, 15), 3),
  'Live1_ACC02_2025-03-05.fills': roundTrips(Date.UTC(2025, 2, 5, 15), 2),
});
const temp = tempEnv();
let display;
let windowManager;
let session;

// Ready once it names its check window on the root window.
async function startWindowManager() {
  windowManager = spawn('openbox', ['--sm-disable'], { env: temp.env, stdio: ['ignore', 'ignore', 'pipe'] });
  let said = '';
  windowManager.stderr.on('data', (chunk) => (said += chunk));
  const deadline = Date.now() + 30000;
  while (Date.now() < deadline && windowManager.exitCode === null) {
    const { stdout } = await promisify(execFile)('xprop', ['-root', '_NET_SUPPORTING_WM_CHECK'], { env: temp.env })
      .catch(() => ({}));
    if (/window id #/.test(stdout ?? '')) return;
    await sleep(100);
  }
  throw new Error(`openbox did not start (exit ${windowManager.exitCode}): ${said}`);
}

before(async () => {
  display = await privateDisplay();
  temp.env.DISPLAY = display.display;
  await startWindowManager();
  session = await Session.start(temp.env);
  await find(session, 'document.querySelector("[data-testid=app-shell]")', 30000);
  await click(session, await find(session, 'button(document, "Conectar carpeta")'));
  await chooseInFileChooser(temp.env, CHOOSER_TITLE, folder.root);
  await click(session, await find(session, 'document.querySelector(\'[data-testid="nav-item-trades"]\')'));
  await find(session, 'document.querySelector(\'[data-testid="main-area"][data-view="trades"]\')');
});

after(async () => {
  await session?.stop();
  windowManager?.kill();
  await display?.stop();
  await temp.cleanup();
  folder.cleanup();
});

const count = 'text(document.querySelector("[data-testid=trade-count]"))';
const rows = 'document.querySelectorAll("[data-testid=trade-list] tbody tr:not([aria-hidden])").length';

test('the folder\'s trades are listed and filtered by account', async () => {
  await find(session, `${count} === "5 trades" && ${rows} === 5`);
  await screenshot(session, '/tmp/tavlo-e2e-trades.png');
  const filter = await find(session, 'button(document, "Todas las cuentas")');
  await click(session, filter);
  await click(session, await find(session, 'option("ACC02 · live1")'));
  await find(session, `${count} === "2 trades" && ${rows} === 2`);
  await pressKey(session, KEY.escape);
  await find(session, '!option("ACC02 · live1")');
  await screenshot(session, '/tmp/tavlo-e2e-trades-filtered.png');
});

test('the title bar maximises and restores the window', async () => {
  const rect = () => session.request('GET', `/session/${session.id}/window/rect`);
  const maximized = async () => (await invoke(session, 'plugin:window|is_maximized')).value;
  const normal = await rect();
  assert.equal(await maximized(), false);

  await click(session, await find(session, 'button(document, "Maximizar")'));
  await find(session, 'button(document, "Restaurar") && !button(document, "Maximizar")');
  assert.equal(await maximized(), true);
  const screen = await read(session, '({ width: screen.availWidth, height: screen.availHeight })');
  const big = await rect();
  assert.deepEqual({ width: big.width, height: big.height }, screen);
  await screenshot(session, '/tmp/tavlo-e2e-maximized.png');

  await click(session, await find(session, 'button(document, "Restaurar")'));
  await find(session, 'button(document, "Maximizar") && !button(document, "Restaurar")');
  assert.equal(await maximized(), false);
  const restored = await rect();
  assert.deepEqual({ width: restored.width, height: restored.height }, { width: normal.width, height: normal.height });
});

test('a double click on the title bar strip maximises the window and another restores it', async () => {
  const maximized = async () => (await invoke(session, 'plugin:window|is_maximized')).value;
  const strip = await find(session, 'document.querySelector("[data-testid=titlebar-drag]")');
  const doubleClick = () =>
    session.request('POST', `/session/${session.id}/actions`, {
      actions: [
        {
          type: 'pointer',
          id: 'mouse',
          parameters: { pointerType: 'mouse' },
          actions: [
            { type: 'pointerMove', origin: strip, x: 0, y: 0 },
            { type: 'pointerDown', button: 0 },
            { type: 'pointerUp', button: 0 },
            { type: 'pointerDown', button: 0 },
            { type: 'pointerUp', button: 0 },
          ],
        },
      ],
    });
  assert.equal(await maximized(), false);
  await doubleClick();
  await find(session, 'button(document, "Restaurar") && !button(document, "Maximizar")');
  assert.equal(await maximized(), true);
  await doubleClick();
  await find(session, 'button(document, "Maximizar") && !button(document, "Restaurar")');
  assert.equal(await maximized(), false);
});
