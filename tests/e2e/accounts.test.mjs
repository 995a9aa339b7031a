// The accounts page on the real program: a DeepCharts folder picked in the GTK chooser, an account renamed and
// given rules, and all of it there again after a restart.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { CHOOSER_TITLE, deepchartsFolder, roundTrips } from './deepcharts.mjs';
import { privateDisplay } from './display.mjs';
import { Session, tempEnv } from './harness.mjs';
import { chooseInFileChooser } from './picker.mjs';
import { click, find, read, screenshot, typeInto } from './ui.mjs';

const folder = deepchartsFolder({
  'Live1_PA-0001_2025-03-04.fills': roundTrips(Date.UTC(2025, 2, 4, 15), 3),
  'Live1_ACC02_2025-03-05.fills': roundTrips(Date.UTC(2025, 2, 5, 15), 2),
});
const temp = tempEnv();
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
  folder.cleanup();
});

const onAccounts = 'document.querySelector(\'[data-testid="main-area"][data-view="accounts"]\')';

// With a folder set the program opens on its usual view: go to the accounts from the navigation.
const start = async () => {
  session = await Session.start(temp.env);
  await find(session, 'document.querySelector("[data-testid=app-shell]")', 30000);
  if (!(await read(session, onAccounts))) {
    await click(session, await find(session, 'document.querySelector(\'[data-testid="nav-item-accounts"]\')'));
  }
  await find(session, onAccounts);
};

// The card names the folder it reads once the files were read.
const connected = `document.body.innerText.includes(${JSON.stringify(`${folder.root}/Hist Fills · última lectura`)})`;
const names = () => read(session, `[...document.querySelectorAll('tbody tr')].map((r) => [
  field(r, 'Nombre de la cuenta').value, r.textContent.match(/live1\\/[\\w-]+/)[0]])`);
const rulesField = (name) => `field(dialog('Reglas de Mi cuenta'), ${JSON.stringify(name)})`;

test('a folder picked in the chooser lists its accounts; a name and rules given to one survive a restart', async () => {
  await start();
  await click(session, await find(session, 'button(document, "Conectar carpeta")'));
  await chooseInFileChooser(temp.env, CHOOSER_TITLE, folder.root);
  await find(session, connected);
  await find(session, 'document.querySelectorAll("tbody tr").length === 2');
  assert.deepEqual(await names(), [['ACC02 · live1', 'live1/acc02'], ['PA-0001 · live1', 'live1/pa-0001']]);
  await screenshot(session, '/tmp/tavlo-e2e-accounts.png');

  await typeInto(session, await find(session, 'field(row("live1/acc02"), "Nombre de la cuenta")'), 'Mi cuenta');
  await click(session, await find(session, 'button(row("live1/acc02"), "Añadir reglas")'));
  // Typed key by key: decimals that start or end with a zero keep their comma.
  await typeInto(session, await find(session, rulesField('Drawdown máximo $')), '2.000,00');
  await typeInto(session, await find(session, rulesField('Pérdida diaria máxima $')), '1.250,05');
  await typeInto(session, await find(session, rulesField('Comisión $ por contrato (ida y vuelta)')), '1,04');
  await screenshot(session, '/tmp/tavlo-e2e-rules-editor.png');
  await click(session, await find(session, 'button(dialog("Reglas de Mi cuenta"), "Guardar")'));
  await find(session, '!dialog("Reglas de Mi cuenta") && button(row("live1/acc02"), "Reglas")');

  await session.stop();
  session = undefined;
  await start();
  await find(session, connected);
  await find(session, 'button(row("live1/acc02"), "Reglas")');
  assert.equal(await read(session, 'field(row("live1/acc02"), "Nombre de la cuenta").value'), 'Mi cuenta');
  assert.equal(await read(session, 'field(row("live1/pa-0001"), "Nombre de la cuenta").value'), 'PA-0001 · live1');
  await click(session, await find(session, 'button(row("live1/acc02"), "Reglas")'));
  await find(session, rulesField('Drawdown máximo $'));
  const values = ['Drawdown máximo $', 'Pérdida diaria máxima $', 'Comisión $ por contrato (ida y vuelta)'].map(
    (name) => `${rulesField(name)}.value`,
  );
  assert.deepEqual(await read(session, `[${values.join(', ')}]`), ['2.000', '1.250,05', '1,04']);
});
