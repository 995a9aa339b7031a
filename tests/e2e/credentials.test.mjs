// The credential commands from the page of the real program against the Secret Service of the session bus
// (scripts/test runs an unlocked gnome-keyring in a private D-Bus session).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { after, before, describe, test } from 'node:test';

import { Session, tempEnv } from './harness.mjs';
import { invoke } from './ipc.mjs';

function secretServiceOnBus() {
  try {
    const reply = execFileSync('dbus-send', ['--session', '--print-reply', '--dest=org.freedesktop.DBus',
      '/org/freedesktop/DBus', 'org.freedesktop.DBus.NameHasOwner', 'string:org.freedesktop.secrets'],
    { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
    return /boolean true/.test(reply);
  } catch {
    return false;
  }
}

const skip = secretServiceOnBus() ? false : 'no Secret Service on the session bus (run through scripts/test)';
const NAMES = ['smtp-password', 'anthropic-api-key'];

describe('credentials', { skip }, () => {
  let temp;
  let session;
  const secret = (cmd, args) => invoke(session, cmd, args);

  before(async () => {
    temp = tempEnv();
    session = await Session.start(temp.env);
    await session.waitFor('return !!document.querySelector("[data-testid=app-shell]")', 30000);
  });

  after(async () => {
    // Leave nothing behind in the keyring.
    if (session) for (const name of NAMES) await secret('secret_set', { name, value: null });
    await session?.stop();
    await temp?.cleanup();
  });

  test('store, check, read and delete each allowed secret', async () => {
    for (const name of NAMES) {
      assert.deepEqual(await secret('secret_set', { name, value: `valor ñ ${name}` }), { value: null }, name);
      assert.deepEqual(await secret('secret_exists', { name }), { value: true }, name);
    }
    assert.deepEqual(await secret('secret_get', { name: 'anthropic-api-key' }), { value: 'valor ñ anthropic-api-key' });
    // Only the AI key goes back to the page; the mail password stays in the keyring.
    assert.deepEqual(await secret('secret_get', { name: 'smtp-password' }), { error: 'not readable' });

    // An empty value deletes just like null.
    for (const [name, value] of [['smtp-password', null], ['anthropic-api-key', '']]) {
      assert.deepEqual(await secret('secret_set', { name, value }), { value: null }, name);
      assert.deepEqual(await secret('secret_exists', { name }), { value: false }, name);
    }
    assert.deepEqual(await secret('secret_get', { name: 'anthropic-api-key' }), { value: null });
  });

  test('refusals: unknown names and values over the platform limit', async () => {
    const tooLong = 'Attribute \'password encoded as UTF-16\' is longer than platform limit of 2560 chars';
    const cases = [
      ['secret_set', { name: 'openai-api-key', value: 'x' }, { error: 'unknown secret' }],
      ['secret_exists', { name: 'SMTP-PASSWORD' }, { error: 'unknown secret' }],
      ['secret_get', { name: 'openai-api-key' }, { error: 'not readable' }],
      // The limit counts UTF-16 code units: an emoji takes two.
      ['secret_set', { name: 'anthropic-api-key', value: 'k'.repeat(1281) }, { error: tooLong }],
      ['secret_set', { name: 'anthropic-api-key', value: '😀'.repeat(641) }, { error: tooLong }],
      ['secret_set', { name: 'anthropic-api-key', value: '😀'.repeat(640) }, { value: null }],
    ];
    for (const [cmd, args, outcome] of cases) assert.deepEqual(await secret(cmd, args), outcome, `${cmd} ${args.name}`);
    assert.deepEqual(await secret('secret_get', { name: 'anthropic-api-key' }), { value: '😀'.repeat(640) });
  });
});
