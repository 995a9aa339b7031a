// Execution files named with a day that is no date, on the real program: WebKit refuses such a day outright, and an
// account with an activity rule once turned that into a blank window at every start.
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { call } from './ipc.mjs';
import { Session, tempEnv } from './harness.mjs';
import { acceptFolderDialog } from './pickFolder.mjs';

const MINUTE = 60_000;
const roundTrip = (at) => `MNQ-202503-CME;${at};x;21000;1\nMNQ-202503-CME;${at + MINUTE};x;21002.5;-1\n`;
const AT = Date.UTC(2025, 2, 3, 15);

let temp;
let session;

function deepchartsInDocuments() {
  const documents = join(temp.root, 'Documentos');
  const config = join(temp.root, 'config');
  mkdirSync(config);
  writeFileSync(join(config, 'user-dirs.dirs'), `XDG_DOCUMENTS_DIR="${documents}"\n`);
  temp.env.XDG_CONFIG_HOME = config;
  const fills = join(documents, 'Deepchart', 'Hist Fills');
  mkdirSync(fills, { recursive: true });
  mkdirSync(join(documents, 'Deepchart', 'Trading Account'));
  return fills;
}

const shellShown = () => session.waitFor('return !!document.querySelector("[data-testid=app-shell]")', 30000);

const click = async (script) => {
  const element = await session.waitFor(script, 15000);
  await session.request('POST', `/session/${session.id}/element/${Object.values(element)[0]}/click`, {});
};

before(async () => {
  temp = tempEnv();
  const fills = deepchartsInDocuments();
  writeFileSync(join(fills, 'Live1_PA-01_2025-03-03.fills'), roundTrip(AT));
  writeFileSync(join(fills, 'Live1_PA-01_2025-13-45.fills'), roundTrip(AT + 60 * MINUTE));
  writeFileSync(join(fills, 'Live1_PA-01_2025-02-30.fills'), roundTrip(AT + 120 * MINUTE));
  session = await Session.start(temp.env);
  await shellShown();
  await click('return [...document.querySelectorAll("button")].find((b) => b.textContent === "Conectar carpeta")');
  await acceptFolderDialog('Elige la carpeta Deepchart (en Documentos)');
  await session.waitFor('return document.body.innerText.includes("última lectura")', 15000);
});

after(async () => {
  await session?.stop();
  await temp?.cleanup();
});

test('files named with an impossible day are ignored, and an activity rule keeps the program usable', async () => {
  const rules = JSON.stringify({ inactivityTrades: 1, inactivityDays: 30 });
  await call(session, 'plugin:sql|execute', {
    db: 'sqlite:tavlo.db',
    query: `INSERT INTO accounts (key, display_name, kind, hidden, rules) VALUES ('live1/pa-01', 'PA-01', 'funded', 0, $1)
      ON CONFLICT(key) DO UPDATE SET rules = excluded.rules`,
    values: [rules],
  });

  // The next start reads the rule with the folder.
  await session.stop();
  session = await Session.start(temp.env);
  await shellShown();
  await click('return document.querySelector("[data-testid=nav-item-trades]")');
  await session.waitFor('const c = document.querySelector("[data-testid=trade-count]"); return c && c.textContent === "1 trade"', 15000);
  await click('return document.querySelector("[data-testid=nav-item-accounts]")');
  await session.waitFor('return document.querySelector("[data-testid=main-area]")?.dataset.view === "accounts"');
  assert.equal(await session.execute('return !!document.querySelector("[data-testid=view-failure]")'), false);
});
