// The lock screen on the real program: the frameless window keeps its title bar, so it can be closed while locked.
import assert from 'node:assert/strict';
import { pbkdf2Sync, randomBytes } from 'node:crypto';
import { after, test } from 'node:test';

import { Session, tempEnv } from './harness.mjs';
import { click, find, invoke } from './ui.mjs';

const temp = tempEnv();
let session;

after(async () => {
  await session?.stop();
  await temp.cleanup();
});

/** The stored form of the PIN, as the settings page would write it. */
function lockConfig(pin) {
  const salt = randomBytes(16);
  const iterations = 1000;
  const hash = pbkdf2Sync(pin, salt, iterations, 32, 'sha256').toString('base64');
  return { code: { salt: salt.toString('base64'), hash, iterations, numeric: true, length: pin.length } };
}

test('the lock screen has the title bar, and its close button ends the program', async () => {
  session = await Session.start(temp.env);
  await find(session, 'document.querySelector("[data-testid=app-shell]")', 30000);
  const stored = await invoke(session, 'plugin:sql|execute', {
    db: 'sqlite:tavlo.db',
    query: 'INSERT INTO settings (key, value) VALUES ($1, $2) ON CONFLICT(key) DO UPDATE SET value = excluded.value',
    values: ['lock.config', JSON.stringify(lockConfig('2468'))],
  });
  assert.equal(stored.error, undefined);
  await session.stop();

  session = await Session.start(temp.env);
  await find(session, 'document.querySelector("[data-testid=lock-screen]")', 30000);
  assert.ok(await find(session, 'document.querySelector("[data-testid=titlebar-drag]")'));
  // The window may go before the driver answers the click; whether it went is checked below.
  await click(session, await find(session, 'button(document, "Cerrar")')).catch(() => undefined);
  // Once the window is closed the driver has no window left to talk to.
  const deadline = Date.now() + 15000;
  let open = true;
  while (open && Date.now() < deadline) {
    open = await session.request('GET', `/session/${session.id}/window`).then(() => true, () => false);
  }
  assert.equal(open, false);
});
