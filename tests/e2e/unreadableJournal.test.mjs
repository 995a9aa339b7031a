// A journal file that cannot be read, on the real program: a clear message instead of an endless loader, and the
// file left exactly as it was.
import assert from 'node:assert/strict';
import { mkdirSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import { Session, tempEnv } from './harness.mjs';

const DATA_FOLDER = 'com.morvenlab.tavlo';

// Each case leaves a journal in the data folder before the start; `snapshot` tells later whether it was touched.
const cases = [
  ['random bytes', (file) => writeFileSync(file, Uint8Array.from({ length: 8192 }, (_, i) => (i * 7919) % 251)),
    /file is not a database/],
  ['a folder in its place', (file) => mkdirSync(file), /unable to open database file/],
];

const snapshot = (file) => {
  try {
    return readFileSync(file).toString('base64');
  } catch {
    return readdirSync(file);
  }
};

for (const [name, make, error] of cases) {
  test(`a journal made of ${name} is named with its error and left alone, in a window that can be closed`, async () => {
    const temp = tempEnv();
    const dataDir = join(temp.env.XDG_DATA_HOME, DATA_FOLDER);
    mkdirSync(dataDir, { recursive: true });
    const journal = join(dataDir, 'tavlo.db');
    make(journal);
    const before = snapshot(journal);
    const session = await Session.start(temp.env);
    try {
      const shown = await session.waitFor(`const box = document.querySelector("[data-testid=journal-failure]");
        return box && { text: box.textContent, error: document.querySelector("[data-testid=journal-failure-error]").textContent,
          canClose: !!document.querySelector("button[aria-label=Cerrar]") };`, 30000);
      assert.match(shown.text, /No se puede abrir el diario/);
      assert.match(shown.text, /"tavlo\.db"/);
      assert.match(shown.error, error);
      assert.equal(shown.canClose, true);
      assert.equal(await session.execute('return !!document.querySelector("[data-testid=app-shell]")'), false);
      assert.deepEqual(snapshot(journal), before);
    } finally {
      await session.stop();
      await temp.cleanup();
    }
  });
}
