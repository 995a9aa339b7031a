// Each platform service, called from the page of the real program, and the picker's grant across two starts.
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { Session, tempEnv } from './harness.mjs';
import { call, invoke, invokeBytes } from './ipc.mjs';
import { pickFolder } from './pickFolder.mjs';

let temp;
let session;
let appData;

const startPage = async () => {
  const started = await Session.start(temp.env);
  await started.waitFor('return !!document.querySelector("[data-testid=app-shell]")', 30000);
  return started;
};

before(async () => {
  temp = tempEnv();
  session = await startPage();
  appData = await call(session, 'plugin:path|resolve_directory', { directory: 'AppData' });
});

after(async () => {
  await session?.stop();
  await temp?.cleanup();
});

test('sql: load, execute, select, close', async () => {
  const db = 'sqlite:e2e-services.db';
  assert.equal(await call(session, 'plugin:sql|load', { db }), db);
  await call(session, 'plugin:sql|execute', { db, query: 'CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT, n REAL)', values: [] });
  assert.deepEqual(await call(session, 'plugin:sql|execute',
    { db, query: 'INSERT INTO t (name, n) VALUES ($1, $2), ($3, $4)', values: ['uno', 1.5, 'dos', null] }), [2, 2]);
  assert.deepEqual(await call(session, 'plugin:sql|select', { db, query: 'SELECT * FROM t WHERE id > $1 ORDER BY id', values: [0] }),
    [{ id: 1, name: 'uno', n: 1.5 }, { id: 2, name: 'dos', n: null }]);
  assert.equal(await call(session, 'plugin:sql|close', { db }), true);
  assert.deepEqual(await invoke(session, 'plugin:sql|select', { db, query: 'SELECT 1', values: [] }),
    { error: `database not loaded: ${db}` });
  assert.equal(await call(session, 'plugin:fs|exists', { path: join(appData, 'e2e-services.db') }), true);
});

test('fs: each file command inside the app data folder', async () => {
  const options = { baseDir: 'AppData' };
  const fs = (cmd, args) => call(session, `plugin:fs|${cmd}`, { options, ...args });
  assert.equal(await fs('mkdir', { path: 'e2e/sub', options: { ...options, recursive: true } }), null);
  assert.equal(await fs('write_text_file', { path: 'e2e/a.txt', contents: 'hola ñ\n' }), null);
  assert.equal(await fs('read_text_file', { path: 'e2e/a.txt' }), 'hola ñ\n');
  assert.deepEqual(await invokeBytes(session, 'plugin:fs|write_file', [0, 255, 10, 13], { path: 'e2e/b.bin', options }),
    { value: null });
  assert.deepEqual(await fs('read_file', { path: 'e2e/b.bin' }), [0, 255, 10, 13]);
  const stat = await fs('stat', { path: 'e2e/b.bin' });
  assert.deepEqual({ ...stat, mtime: typeof stat.mtime }, { size: 4, mtime: 'number', isFile: true, isDirectory: false });
  assert.ok(Math.abs(stat.mtime - Date.now()) < 60000);
  assert.equal(await fs('copy_file', { fromPath: 'e2e/a.txt', toPath: 'e2e/sub/c.txt' }), null);
  assert.equal(await fs('rename', { oldPath: 'e2e/b.bin', newPath: 'e2e/sub/d.bin' }), null);
  const entries = (path) => fs('read_dir', { path }).then((list) => list.sort((a, b) => a.name.localeCompare(b.name)));
  const listed = await entries('e2e');
  assert.deepEqual(
    listed.map(({ name, isFile, isDirectory, isSymlink }) => ({ name, isFile, isDirectory, isSymlink })),
    [
      { name: 'a.txt', isFile: true, isDirectory: false, isSymlink: false },
      { name: 'sub', isFile: false, isDirectory: true, isSymlink: false },
    ],
  );
  // The listing carries each entry's size and modification time, so a folder poll needs no stat per file.
  assert.equal(listed[0].size, 8);
  assert.ok(Math.abs(listed[0].mtime - Date.now()) < 60_000);
  assert.deepEqual((await entries(join(appData, 'e2e/sub'))).map((e) => e.name), ['c.txt', 'd.bin']);
  assert.equal(await fs('remove', { path: 'e2e', options: { ...options, recursive: true } }), null);
  assert.equal(await fs('exists', { path: 'e2e' }), false);
});

test('fs: a watch reports through its channel until unwatch closes it', async () => {
  const folder = join(appData, 'watched');
  await call(session, 'plugin:fs|mkdir', { path: folder });
  const { rid, channel } = await call(session, 'plugin:fs|watch', { path: folder, delayMs: 500 });
  const pull = call(session, 'plugin:__channel|fetch', { channel });
  await call(session, 'plugin:fs|write_text_file', { path: join(folder, 'new.fills'), contents: 'x' });
  const messages = await pull;
  assert.ok(messages.some((m) => m.paths.includes(join(folder, 'new.fills'))), JSON.stringify(messages));
  assert.equal(await call(session, 'plugin:fs|unwatch', { rid }), null);
  assert.equal(await call(session, 'plugin:__channel|fetch', { channel }), null);
});

test('paths outside the scope are refused', async () => {
  const outside = join(temp.root, 'outside.txt');
  writeFileSync(outside, 'secret');
  const cases = [
    ['plugin:fs|read_text_file', { path: outside }, `forbidden path: ${outside}`],
    ['plugin:fs|exists', { path: outside }, `forbidden path: ${outside}`],
    ['plugin:fs|read_text_file', { path: join(appData, '.persisted-scope') }, `forbidden path: ${join(appData, '.persisted-scope')}`],
    ['plugin:fs|copy_file', { fromPath: join(appData, 'x'), toPath: outside }, `forbidden path: ${outside}`],
    ['plugin:fs|read_text_file', { path: `${appData}/../../outside.txt` }, `forbidden path: ${appData}/../../outside.txt`],
  ];
  for (const [cmd, args, error] of cases) assert.deepEqual(await invoke(session, cmd, args), { error }, cmd);
});

test('path commands', async () => {
  const cases = [
    ['join', { paths: ['/a/b', '../c', './d/'] }, '/a/c/d'],
    ['dirname', { path: '/a/b/c.fills' }, '/a/b'],
    ['basename', { path: '/a/b/c.fills' }, 'c.fills'],
    ['extname', { path: '/a/b/c.fills' }, 'fills'],
    ['normalize', { path: '/a/./b/../c/' }, '/a/c'],
    ['is_absolute', { path: 'a/b' }, false],
  ];
  for (const [cmd, args, value] of cases) assert.deepEqual(await invoke(session, `plugin:path|${cmd}`, args), { value }, cmd);
  assert.equal(appData, join(temp.env.XDG_DATA_HOME, 'com.morvenlab.tavlo'));
});

test('http: only the calendar feed may be fetched', async () => {
  for (const url of ['https://example.com/feed.json', 'http://127.0.0.1:9/ff_calendar_thisweek.json']) {
    assert.deepEqual(await invoke(session, 'plugin:http|fetch', { url, method: 'GET' }), { error: `url not allowed: ${url}` });
  }
});

test('app and window', async () => {
  const cases = [
    ['plugin:app|version', '0.5.1'],
    ['plugin:app|name', 'Tavlo'],
    ['plugin:app|identifier', 'com.morvenlab.tavlo'],
    ['plugin:window|is_maximized', false],
  ];
  for (const [cmd, value] of cases) assert.deepEqual(await invoke(session, cmd), { value }, cmd);
});

test('a folder chosen in the picker stays readable after a restart', async () => {
  const folder = join(temp.root, 'granted');
  mkdirSync(join(folder, 'inner'), { recursive: true });
  writeFileSync(join(folder, 'inner', 'note.txt'), 'granted');
  const note = { path: join(folder, 'inner', 'note.txt') };
  assert.deepEqual(await invoke(session, 'plugin:fs|read_text_file', note), { error: `forbidden path: ${note.path}` });

  assert.deepEqual(await pickFolder(session, folder), { value: folder });
  assert.equal(await call(session, 'plugin:fs|read_text_file', note), 'granted');

  await session.stop();
  session = await startPage();
  assert.equal(await call(session, 'plugin:fs|read_text_file', note), 'granted');
  assert.deepEqual(await invoke(session, 'plugin:fs|read_text_file', { path: join(temp.root, 'outside.txt') }),
    { error: `forbidden path: ${join(temp.root, 'outside.txt')}` });
});
