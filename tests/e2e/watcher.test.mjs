// The DeepCharts folder watch on the real program: a folder outside the app's own, connected through the GTK
// picker as a user does, then changed on disk while the trades page shows its count.
import assert from 'node:assert/strict';
import { appendFileSync, mkdirSync, rmSync, utimesSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { Session, tempEnv } from './harness.mjs';
import { acceptFolderDialog } from './pickFolder.mjs';
import { click, find } from './ui.mjs';

const MINUTE = 60_000;

// One closed MNQ round trip per start time, as DeepCharts writes execution lines: symbol;epoch ms;marker;price;qty.
const roundTrips = (...starts) =>
  starts.map((at) => `MNQ-202503-CME;${at};x;21000;1\nMNQ-202503-CME;${at + MINUTE};x;21002.5;-1\n`).join('');

const day = (d) => Date.UTC(2025, 2, d, 15);

let temp;
let session;
let fills;

// The picker opens in Documents/Deepchart: Documents points into the throw-away folder, outside the app data.
function deepchartsInDocuments() {
  const documents = join(temp.root, 'Documentos');
  const config = join(temp.root, 'config');
  mkdirSync(config);
  writeFileSync(join(config, 'user-dirs.dirs'), `XDG_DOCUMENTS_DIR="${documents}"\n`);
  temp.env.XDG_CONFIG_HOME = config;
  const deepchart = join(documents, 'Deepchart');
  mkdirSync(join(deepchart, 'Hist Fills'), { recursive: true });
  mkdirSync(join(deepchart, 'Trading Account'));
  return join(deepchart, 'Hist Fills');
}

const start = async () => {
  session = await Session.start(temp.env);
  await session.waitFor('return !!document.querySelector("[data-testid=app-shell]")', 30000);
};

const clickOn = async (expression) => click(session, await find(session, expression));

// The count the trades page shows, once it is `expected` (the watch's 500 ms quiet period or the 5 s poll).
const tradeCount = (expected) =>
  session.waitFor(`const count = document.querySelector("[data-testid=trade-count]");
    return count && count.textContent === ${JSON.stringify(expected)};`, 15000);

before(async () => {
  temp = tempEnv();
  fills = deepchartsInDocuments();
  writeFileSync(join(fills, 'Live1_PA-01_2025-03-03.fills'), roundTrips(day(3), day(3) + 10 * MINUTE));
  writeFileSync(join(fills, 'Live1_PA-01_2025-03-04.fills'), roundTrips(day(4)));
  await start();
});

after(async () => {
  await session?.stop();
  await temp?.cleanup();
});

test('trades follow the files of a folder connected through the picker', async () => {
  await clickOn('button(document, "Conectar carpeta")');
  await acceptFolderDialog('Elige la carpeta Deepchart (en Documentos)');
  await session.waitFor(`return document.body.innerText.includes(${JSON.stringify(`${fills} · última lectura`)})`, 15000);
  await clickOn('document.querySelector("[data-testid=nav-item-trades]")');
  await tradeCount('3 trades');

  appendFileSync(join(fills, 'Live1_PA-01_2025-03-03.fills'), roundTrips(day(3) + 20 * MINUTE));
  await tradeCount('4 trades');

  writeFileSync(join(fills, 'Live1_PA-01_2025-03-05.fills'), roundTrips(day(5), day(5) + 10 * MINUTE));
  await tradeCount('6 trades');

  rmSync(join(fills, 'Live1_PA-01_2025-03-04.fills'));
  await tradeCount('5 trades');

  // A touch re-reads a file without changing it: the change after it must count on top of the same five.
  const later = new Date(Date.now() + MINUTE);
  utimesSync(join(fills, 'Live1_PA-01_2025-03-03.fills'), later, later);
  appendFileSync(join(fills, 'Live1_PA-01_2025-03-05.fills'), roundTrips(day(5) + 20 * MINUTE));
  await tradeCount('6 trades');
});

test('after a restart the folder is read again without asking', async () => {
  await session.stop();
  await start();
  await clickOn('document.querySelector("[data-testid=nav-item-trades]")');
  await tradeCount('6 trades');
  appendFileSync(join(fills, 'Live1_PA-01_2025-03-05.fills'), roundTrips(day(5) + 30 * MINUTE));
  await tradeCount('7 trades');
  assert.ok(await session.execute('return !document.body.innerText.includes("No puedo leer la carpeta de DeepCharts")'));
});
