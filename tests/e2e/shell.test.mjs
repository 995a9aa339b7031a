// Start-up of the real program: the shell on a fresh profile, and a scheduled start that shows nothing.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { Session, runTavlo, tempEnv } from './harness.mjs';
import { find, read, screenshot } from './ui.mjs';

test('a scheduled start with no interactive instance runs hidden and ends with code 0', async () => {
  const temp = tempEnv();
  try {
    // It only ends when the front end asked for the launch mode and left through the process service.
    assert.equal(await runTavlo(['--scheduled'], temp.env, 30000), 0);
  } finally {
    await temp.cleanup();
  }
});

test('the shell starts on the accounts view when no folder is set', async () => {
  const temp = tempEnv();
  const session = await Session.start(temp.env);
  try {
    await find(session, 'document.querySelector("[data-testid=app-shell]")', 30000);
    // The view's code loads on first use: wait for its heading, not just its place.
    await find(session, 'document.querySelector(\'[data-testid="main-area"][data-view="accounts"] h2\')');
    const shell = await read(session, `({
      current: document.querySelector('[aria-current=page]')?.dataset.testid,
      nav: [...document.querySelectorAll('[data-testid^="nav-item-"]')].map((item) => text(item)),
      heading: text(document.querySelector('[data-testid=main-area] h2')),
      connect: !!button(document, 'Conectar carpeta'),
    })`);
    assert.deepEqual(shell, {
      current: 'nav-item-accounts',
      nav: ['Dashboard', 'Trades', 'Journal', 'Notebook', 'Noticias', 'Cuentas', 'Ajustes'],
      heading: 'Cuentas',
      connect: true,
    });
    await screenshot(session, '/tmp/tavlo-e2e-shell.png');
  } finally {
    await session.stop();
    await temp.cleanup();
  }
});
