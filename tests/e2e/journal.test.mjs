// The journal on the real program with the demo data: a day opened from the dashboard's calendar, its note kept
// across a restart, and a picture pasted into it stored in the attachments folder.
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { editor, enterDemo, openDayFromCalendar, shell } from './demoJournal.mjs';
import { privateDisplay } from './display.mjs';
import { Session, tempEnv } from './harness.mjs';
import { find, invoke, read, screenshot, sendKeys } from './ui.mjs';

const temp = tempEnv();
const NOTE = 'Esperé el retroceso al VWAP 4821. ';
// The page's text of an element is trimmed: on a day without demo text the note's last space is its end.
const SHOWN_NOTE = NOTE.trim();
let display;
let session;
let openedDay;

async function start() {
  session = await Session.start(temp.env);
  await find(session, shell, 30000);
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function until(check, what, timeoutMs = 10000) {
  const deadline = Date.now() + timeoutMs;
  while (!(await check())) {
    if (Date.now() > deadline) throw new Error(`timed out: ${what}`);
    await sleep(50);
  }
}

const storedNote = async (day) => {
  const rows = await invoke(session, 'plugin:sql|select', {
    db: 'sqlite:tavlo-demo.db',
    query: "SELECT content FROM notes WHERE scope = 'day' AND ref = $1",
    values: [day],
  });
  return rows.value?.[0]?.content ?? '';
};

before(async () => {
  display = await privateDisplay();
  temp.env.DISPLAY = display.display;
  await start();
  await enterDemo(session);
});

after(async () => {
  await session?.stop();
  await display?.stop();
  await temp.cleanup();
});

test("the calendar's day opens in the journal, and a note typed there survives a restart", async () => {
  openedDay = await openDayFromCalendar(session);
  const date = Number(openedDay.slice(8));
  const title = await read(session, 'text(document.querySelector("[data-testid=main-area] h3"))');
  assert.match(title, new RegExp(`^\\w+ ${date} de \\w+ ${openedDay.slice(0, 4)}$`));
  assert.equal(await read(session, 'document.querySelector("button[aria-current=date]") !== null'), true);

  await sendKeys(session, await find(session, editor), NOTE);
  await find(session, `text(${editor}).includes(${JSON.stringify(SHOWN_NOTE)})`);
  await until(async () => (await storedNote(openedDay)).includes(NOTE), 'the note is stored');
  await screenshot(session, '/tmp/tavlo-e2e-journal.png');

  await session.stop();
  await start();
  assert.equal(await openDayFromCalendar(session), openedDay);
  await find(session, `text(${editor}).includes(${JSON.stringify(SHOWN_NOTE)})`);
});

test('a picture pasted into the day note is a photo of the day, stored in the attachments folder', async () => {
  await read(
    session,
    `(() => {
      const data = new DataTransfer();
      const chart = '<svg xmlns="http://www.w3.org/2000/svg" width="336" height="200"><rect width="336" height="200" fill="#2b3040"/></svg>';
      data.items.add(new File([chart], 'captura.svg', { type: 'image/svg+xml' }));
      ${editor}.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
      return true;
    })()`,
  );
  const photos = `[...document.querySelectorAll('img')].filter((img) => /^Captura \\d\\d:\\d\\d$/.test(img.alt))`;
  await find(session, `${photos}.length === 1`);
  const rows = await invoke(session, 'plugin:sql|select', {
    db: 'sqlite:tavlo-demo.db',
    query: "SELECT file FROM attachments WHERE scope = 'day' AND ref = $1 AND gallery = 1",
    values: [openedDay],
  });
  assert.equal(rows.value.length, 1);
  assert.ok(existsSync(join(temp.env.XDG_DATA_HOME, 'com.morvenlab.tavlo', 'attachments', rows.value[0].file)));
  assert.equal(await read(session, `${editor}.querySelectorAll('img').length`), 0);
  await screenshot(session, '/tmp/tavlo-e2e-journal-photo.png');
});
