// Updating the real program from a release feed on 127.0.0.1: the banner, the copy before the update, the signed
// package replacing the executable, and the restart into the new version.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import {
  chmodSync, copyFileSync, existsSync, mkdirSync, readdirSync, readFileSync, readlinkSync, statSync, writeFileSync,
} from 'node:fs';
import { createServer } from 'node:http';
import { join } from 'node:path';
import { test } from 'node:test';

import { Session, TAVLO, tempEnv } from './harness.mjs';
import { call } from './ipc.mjs';
import { click, find, read, screenshot } from './ui.mjs';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const base64 = (file) => readFileSync(file).toString('base64');

// The same program announcing another version: its built-in manifest text with the version swapped in place.
function programWithVersion(version) {
  const program = readFileSync(TAVLO);
  const current = Buffer.from('"version": "0.5.1"');
  const at = program.indexOf(current);
  assert.ok(at >= 0 && program.indexOf(current, at + 1) < 0, 'the manifest version appears once in the program');
  const changed = Buffer.from(program);
  changed.write(`"version": "${version}"`, at);
  return changed;
}

// A key made for this test with the minisign program, and the package's signature from it.
function signed(folder, file) {
  const run = (args) => assert.equal(spawnSync('minisign', args, { stdio: 'ignore' }).status, 0, `minisign ${args[0]}`);
  run(['-G', '-W', '-p', join(folder, 'key.pub'), '-s', join(folder, 'key.sec')]);
  run(['-S', '-s', join(folder, 'key.sec'), '-m', file, '-t', 'tavlo 0.6.0']);
  return { pubkey: base64(join(folder, 'key.pub')), signature: base64(`${file}.minisig`) };
}

function serveFeed(feed, packageFile) {
  const server = createServer((request, response) => {
    if (request.url === '/latest.json') return response.end(JSON.stringify(feed()));
    if (request.url === '/tavlo-0.6.0') return response.end(readFileSync(packageFile));
    response.writeHead(404).end();
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// Processes running `file` (not an older file that was renamed over).
const running = (file) =>
  readdirSync('/proc')
    .filter((name) => /^\d+$/.test(name))
    .filter((pid) => {
      try {
        return readlinkSync(`/proc/${pid}/exe`) === file;
      } catch {
        return false;
      }
    })
    .map(Number);

async function waitUntil(what, probe, timeoutMs) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const value = probe();
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await sleep(100);
  }
}

test('the banner updates the program: copy first, signed package in place, restart into the new version', async () => {
  const temp = tempEnv();
  const app = join(temp.root, 'app', 'tavlo');
  const release = join(temp.root, 'release');
  mkdirSync(join(temp.root, 'app'));
  mkdirSync(release);
  copyFileSync(TAVLO, app);
  chmodSync(app, 0o755);
  const newProgram = programWithVersion('0.6.0');
  const packageFile = join(release, 'tavlo');
  writeFileSync(packageFile, newProgram);
  const { pubkey, signature } = signed(release, packageFile);

  let server;
  let session;
  let restarted = [];
  try {
    server = await serveFeed(
      () => ({
        version: '0.6.0',
        notes: 'Versión de prueba',
        pub_date: '2026-12-17T10:00:00Z',
        platforms: { 'linux-x86_64': { url: `http://127.0.0.1:${server.address().port}/tavlo-0.6.0`, signature } },
      }),
      packageFile,
    );
    const env = {
      ...temp.env,
      TAVLO_UPDATE_FEED: `http://127.0.0.1:${server.address().port}/latest.json`,
      TAVLO_UPDATE_PUBKEY: pubkey,
    };
    session = await Session.start(env, app);
    const [original] = await waitUntil('the program', () => running(app).length === 1 && running(app), 30000);

    await find(session, 'document.querySelector("[data-testid=update-banner]")', 40000);
    assert.equal(
      await read(session, 'text(document.querySelector("[data-testid=update-banner]"))'),
      'Hay una versión nueva de Tavlo: 0.6.0Tus datos no se tocan; antes de instalar se hace una copia de seguridad.Actualizar ahora',
    );
    await screenshot(session, '/tmp/tavlo-e2e-update-banner.png');
    const before = statSync(app).ino;
    await click(session, await find(session, 'button(document, "Actualizar ahora")'));

    // The new file is renamed over the old one (a new inode), so from then on the old process runs a deleted
    // file and whatever runs `app` is the restarted program.
    await waitUntil('the new executable', () => statSync(app).ino !== before, 60000);
    restarted = await waitUntil('the restarted program', () => running(app).length > 0 && running(app), 30000);
    assert.ok(!restarted.includes(original));
    assert.ok(readFileSync(app).equals(newProgram), 'the executable is the new version');
    assert.equal(statSync(app).mode & 0o777, 0o755);
    const backups = join(temp.env.XDG_DATA_HOME, 'com.morvenlab.tavlo', 'backups');
    assert.ok(existsSync(join(backups, 'tavlo-antes-de-0.5.1.db')), 'the copy before the update was made');
    assert.deepEqual(readdirSync(join(temp.root, 'app')), ['tavlo']);
  } finally {
    for (const pid of restarted) process.kill(pid, 'SIGTERM');
    await waitUntil('the restarted program to end', () => !restarted.some((pid) => running(app).includes(pid)), 20000);
    await session?.stop();
    server?.close();
  }

  // Started again, the program is the new version.
  session = await Session.start({ ...temp.env }, app);
  try {
    assert.equal(await call(session, 'plugin:app|version'), '0.6.0');
  } finally {
    await session.stop();
    await temp.cleanup();
  }
});
