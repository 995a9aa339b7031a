// Sharing on the real program: "Copiar imagen" puts the month card on the X clipboard as a 1080 x 1920 PNG, "Guardar
// PNG" writes one where the GTK chooser says, and a cancelled chooser leaves no notice and the buttons usable.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { promisify } from 'node:util';

import { privateDisplay } from './display.mjs';
import { Session, tempEnv } from './harness.mjs';
import { chooseInFileChooser } from './picker.mjs';
import { click, find, noticeShown, read, recordNotices, screenshot, shownNotices } from './ui.mjs';

const run = promisify(execFile);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const CHOOSER = 'Guardar PNG';
const temp = tempEnv();
const out = mkdtempSync(join(tmpdir(), 'tavlo-e2e-share-'));
let display;
let session;

/** Width and height of a PNG's header, or null for anything else. */
function pngSize(bytes) {
  if (bytes.length < 24 || bytes.subarray(0, 8).toString('hex') !== '89504e470d0a1a0a') return null;
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

const shareDialog = 'dialog("Compartir")';
const dialogButton = (name) => `button(${shareDialog}, "${name}")`;
const idle = `!${dialogButton('Copiar imagen')}.disabled && !${dialogButton('Guardar PNG')}.disabled`;

before(async () => {
  display = await privateDisplay();
  temp.env.DISPLAY = display.display;
  session = await Session.start(temp.env);
  await find(session, 'document.querySelector("[data-testid=app-shell]")', 30000);
  await click(session, await find(session, 'document.querySelector(\'[data-testid="nav-item-dashboard"]\')'));
  await find(session, 'document.querySelector("[data-testid=month-calendar]")', 30000);
  await click(session, await find(session, 'button(document.querySelector("[data-testid=month-calendar]"), "Compartir")'));
  await find(session, `${shareDialog}?.querySelector("[data-testid=share-preview]")`);
});

after(async () => {
  await session?.stop();
  await display?.stop();
  await temp.cleanup();
  rmSync(out, { recursive: true, force: true });
});

test('"Copiar imagen" puts a 1080 x 1920 PNG on the clipboard', async () => {
  await recordNotices(session);
  await click(session, await find(session, dialogButton('Copiar imagen')));
  await find(session, noticeShown('Copiada'), 30000);
  const { stdout } = await run('xclip', ['-selection', 'clipboard', '-t', 'image/png', '-o'], {
    env: temp.env,
    encoding: 'buffer',
    maxBuffer: 64 * 1024 * 1024,
  });
  assert.deepEqual(pngSize(stdout), [1080, 1920]);
  writeFileSync('/tmp/tavlo-e2e-share-card.png', stdout);
  await screenshot(session, '/tmp/tavlo-e2e-share-copied.png');
});

test('"Guardar PNG" writes the card at the path chosen in the GTK chooser', async () => {
  const target = join(out, 'tarjeta.png');
  await click(session, await find(session, dialogButton('Guardar PNG')));
  // The chooser selects the suggested name without its extension, so what the user types keeps ".png".
  await chooseInFileChooser(temp.env, CHOOSER, join(out, 'tarjeta'));
  await find(session, noticeShown('Guardada'), 30000);
  const said = await shownNotices(session);
  assert.ok(said.includes(target), said);
  assert.deepEqual(pngSize(readFileSync(target)), [1080, 1920]);
});

test('a cancelled chooser leaves no notice and both buttons enabled', async () => {
  const notices = 'document.querySelectorAll(".mantine-Notification-root").length';
  await find(session, `${notices} === 0`, 20000);
  await click(session, await find(session, dialogButton('Guardar PNG')));
  const xdotool = (...args) => run('xdotool', args, { env: temp.env }).then(({ stdout }) => stdout.trim());
  let window = '';
  for (let i = 0; i < 200 && !window; i++) {
    window = await xdotool('search', '--onlyvisible', '--name', `^${CHOOSER}$`).catch(() => '');
    if (!window) await sleep(100);
  }
  assert.ok(window, 'no save chooser');
  await xdotool('windowfocus', '--sync', window.split('\n')[0]);
  await xdotool('key', '--clearmodifiers', 'Escape');
  await find(session, idle, 20000);
  assert.equal(await read(session, notices), 0);
});
