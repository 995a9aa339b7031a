// A throw-away profile whose folder picker opens in Documentos/Deepchart, which holds a generated DeepCharts
// folder, and the user's way of connecting it. The host keeps the pick across restarts, so later starts of the
// same profile load the folder by themselves.
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { tempEnv } from '../tests/e2e/harness.mjs';
import { acceptFolderDialog } from '../tests/e2e/pickFolder.mjs';
import { click, find } from '../tests/e2e/ui.mjs';
import { writeTradeFolder } from './tradeFolder.mjs';

/** The profile and the folder written into it (`writeTradeFolder`'s { root, trades }). */
export function profileWithFolder(trades, perDay) {
  const temp = tempEnv();
  const documents = join(temp.root, 'Documentos');
  const config = join(temp.root, 'config');
  mkdirSync(config);
  writeFileSync(join(config, 'user-dirs.dirs'), `XDG_DOCUMENTS_DIR="${documents}"\n`);
  temp.env.XDG_CONFIG_HOME = config;
  return { temp, folder: writeTradeFolder(documents, trades, perDay) };
}

export const tradeCountShown = (trades) =>
  `text(document.querySelector("[data-testid=trade-count]") ?? document.body) === "${trades} trades"`;

/** Connects the folder through the picker and waits until the trades page lists all its trades. */
export async function connectFolder(session, folder, timeoutMs = 300000) {
  await click(session, await find(session, 'button(document, "Conectar carpeta")'));
  await acceptFolderDialog('Elige la carpeta Deepchart (en Documentos)');
  await click(session, await find(session, 'document.querySelector("[data-testid=nav-item-trades]")'));
  await find(session, tradeCountShown(folder.trades), timeoutMs);
}
