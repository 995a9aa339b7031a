// A DeepCharts folder of real execution files in a throw-away place outside the program's own folders.
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const MINUTE = 60_000;

/** The title of the program's folder chooser for DeepCharts. */
export const CHOOSER_TITLE = 'Elige la carpeta Deepchart (en Documentos)';

/** `count` round trips of one MNQ contract, one every two minutes from `start`, as ".fills" lines
 *  (symbol;epoch ms;marker;price;signed quantity). */
export function roundTrips(start, count, price = 21000) {
  let text = '';
  for (let i = 0; i < count; i++) {
    const at = start + 2 * i * MINUTE;
    text += `MNQ-202503-CME;${at};x;${price};1\nMNQ-202503-CME;${at + MINUTE};x;${price + 2};-1\n`;
  }
  return text;
}

/** "Deepchart" with "Hist Fills" holding `fills` (file name -> text) and an empty "Trading Account". */
export function deepchartsFolder(fills) {
  const parent = mkdtempSync(join(tmpdir(), 'tavlo-e2e-dc-'));
  const root = join(parent, 'Deepchart');
  mkdirSync(join(root, 'Hist Fills'), { recursive: true });
  mkdirSync(join(root, 'Trading Account'));
  for (const [name, text] of Object.entries(fills)) writeFileSync(join(root, 'Hist Fills', name), text);
  return { root, cleanup: () => rmSync(parent, { recursive: true, force: true }) };
}
