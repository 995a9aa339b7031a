// The settings page on the real program: a PIN set there locks the next start; a backup folder picked in the GTK
// chooser gets a sound dated copy at once and again after a restart without asking; a tag is deleted only through
// the web view's own confirmation.
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { privateDisplay } from './display.mjs';
import { Session, tempEnv } from './harness.mjs';
import { chooseInFileChooser } from './picker.mjs';
import { click, find, noticeShown, pressKey, read, recordNotices, screenshot, shownNotices, typeInto } from './ui.mjs';

const Database = createRequire(join(import.meta.dirname, '../../frontend/package.json'))('better-sqlite3');

const PIN = '2468';
const BACKUP_PICKER = 'Carpeta para las copias de seguridad';
const temp = tempEnv();
const backups = mkdtempSync(join(tmpdir(), 'tavlo-e2e-backups-'));
let display;
let session;

before(async () => {
  display = await privateDisplay();
  temp.env.DISPLAY = display.display;
});

after(async () => {
  await session?.stop();
  await display?.stop();
  await temp.cleanup();
  rmSync(backups, { recursive: true, force: true });
});

const shell = 'document.querySelector("[data-testid=app-shell]")';
const lockScreen = 'document.querySelector("[data-testid=lock-screen]")';
const pageText = (text) => `document.body.innerText.includes(${JSON.stringify(text)})`;

async function start() {
  session = await Session.start(temp.env);
  await find(session, `${shell} || ${lockScreen}`, 30000);
}

async function restart() {
  await session.stop();
  session = undefined;
  await start();
}

async function openSettings() {
  await click(session, await find(session, 'document.querySelector(\'[data-testid="nav-item-settings"]\')'));
  await find(session, 'document.querySelector("[data-testid=settings-page]")');
}

/** The lock screen's digit cells take the PIN key by key; the last one submits. */
async function unlock() {
  await find(session, lockScreen);
  for (const digit of PIN) await pressKey(session, digit);
  await find(session, shell);
}

const todaysCopy = () => join(backups, 'Tavlo Backup', `tavlo-${new Date().toISOString().slice(0, 10)}.db`);

function integrity(file) {
  const db = new Database(file, { readonly: true });
  try {
    return db.pragma('integrity_check', { simple: true });
  } finally {
    db.close();
  }
}

test('a PIN set in the settings shows its recovery code, and the next start asks for it', async () => {
  await start();
  await openSettings();
  await typeInto(session, await find(session, 'field(document, "Código")'), PIN);
  await typeInto(session, await find(session, 'field(document, "Repítelo")'), PIN);
  await click(session, await find(session, 'button(document, "Activar")'));
  const code = await find(session, 'dialog("Código de recuperación")?.querySelector("[data-testid=recovery-code]")?.textContent');
  assert.match(code, /^[A-HJ-NP-Z2-9]{4}(-[A-HJ-NP-Z2-9]{4}){3}$/);
  await screenshot(session, '/tmp/tavlo-e2e-settings-recovery.png');
  await click(session, await find(session, 'button(dialog("Código de recuperación"), "Ya lo he guardado")'));
  await find(session, `!dialog("Código de recuperación") && ${pageText('Protección activada con PIN de 4 cifras.')}`);

  await restart();
  assert.equal(await read(session, `!!${shell}`), false);
  await unlock();
});

test('a folder picked in the chooser gets a dated copy at once; after a restart "Copiar ahora" copies without asking', async () => {
  await openSettings();
  await recordNotices(session);
  await click(session, await find(session, 'button(document, "Elegir carpeta")'));
  await chooseInFileChooser(temp.env, BACKUP_PICKER, backups);
  await find(session, noticeShown('Copia hecha'), 30000);
  assert.match(await shownNotices(session), /Journal copiado/);
  assert.equal(integrity(todaysCopy()), 'ok');
  await find(session, `document.querySelector("[data-testid=backup-status]")?.textContent.startsWith(${JSON.stringify(`${backups} · última copia `)})`);
  await screenshot(session, '/tmp/tavlo-e2e-settings-backup.png');

  await restart();
  await unlock();
  await openSettings();
  await find(session, `document.querySelector("[data-testid=backup-status]")?.textContent.startsWith(${JSON.stringify(backups)})`);
  rmSync(todaysCopy());
  await recordNotices(session);
  await click(session, await find(session, 'button(document, "Copiar ahora")'));
  await find(session, noticeShown('Copia hecha'), 30000);
  assert.equal(integrity(todaysCopy()), 'ok');
});

test('a tag goes only after the confirmation says yes', async () => {
  const deleteButton = 'document.querySelector(\'[data-tag="Setup"] button[title="Borrar etiqueta"]\')';
  // The confirmation opens from the click's handler; on a busy machine it can show after the click has returned.
  const alertText = async () => {
    for (const deadline = Date.now() + 10000; ; await new Promise((r) => setTimeout(r, 50))) {
      const text = await session.request('GET', `/session/${session.id}/alert/text`).catch(() => null);
      if (text !== null) return text;
      if (Date.now() > deadline) throw new Error('no confirmation opened');
    }
  };
  const answer = async (reply) => {
    await alertText();
    return session.request('POST', `/session/${session.id}/alert/${reply}`, {});
  };
  await typeInto(session, await find(session, 'document.querySelector(\'input[placeholder="Nueva etiqueta"]\')'), 'Setup');
  await click(session, await find(session, 'button(document, "Añadir")'));

  await click(session, await find(session, deleteButton));
  assert.equal(await alertText(), '¿Borrar la etiqueta "Setup"? Se quitará de todos los días y trades.');
  await answer('dismiss');
  assert.ok(await read(session, deleteButton));

  await click(session, await find(session, deleteButton));
  await answer('accept');
  await find(session, `!${deleteButton}`);
});
