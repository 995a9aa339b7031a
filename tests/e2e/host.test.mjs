// The real program under Xvfb, driven through WebKitWebDriver.
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, symlinkSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { Session, runTavlo, tempEnv } from './harness.mjs';

let temp;
let session;

before(async () => {
  temp = tempEnv();
  session = await Session.start(temp.env);
  // The page renders only after the host answered launch_mode with "normal".
  await session.waitFor('return !!document.querySelector("[data-testid=app-shell], [data-testid=shell-loading]")');
});

after(async () => {
  await session?.stop();
  await temp?.cleanup();
});

test('the page comes from the embedded files with the security policy header', async () => {
  const page = await session.executeAsync(`
    const done = arguments[arguments.length - 1];
    fetch("tavlo://localhost/").then(async (r) => done({
      url: location.href, title: document.title, csp: r.headers.get("Content-Security-Policy"),
      again: (await fetch("tavlo://localhost/index.html")).headers.get("Content-Security-Policy"),
      scripts: [...document.scripts].map((s) => s.src),
    }));`);
  assert.equal(page.url, 'tavlo://localhost/index.html');
  assert.equal(page.title, 'Tavlo');
  assert.match(page.scripts[0], /^tavlo:\/\/localhost\/assets\/index-.*\.js$/);
  const directives = page.csp.split('; ').map((d) => d.split(' ')[0]);
  assert.deepEqual(directives, ['base-uri', 'connect-src', 'default-src', 'font-src', 'form-action', 'frame-src',
    'img-src', 'object-src', 'script-src', 'style-src', 'worker-src']);
  assert.match(page.csp, /script-src 'self' 'sha256-[A-Za-z0-9+/]{43}=' 'nonce-[A-Za-z0-9+/=]+'/);
  const nonce = (csp) => csp.match(/'nonce-([^']+)'/)[1];
  assert.notEqual(nonce(page.csp), nonce(page.again));
});

test('the policy is enforced: no eval, no inline script', async () => {
  const blocked = await session.execute(`
    let evalBlocked = false;
    try { eval("1"); } catch (e) { evalBlocked = true; }
    window.__inline = false;
    const s = document.createElement("script"); s.textContent = "window.__inline = true"; document.head.append(s);
    return { evalBlocked, inlineRan: window.__inline };`);
  assert.deepEqual(blocked, { evalBlocked: true, inlineRan: false });
});

const invoke = (cmd, args) => session.executeAsync(`
  const [cmd, args, done] = arguments;
  window.__TAVLO_IPC__.invoke(cmd, args).then((value) => done({ value }), (error) => done({ error }));`, [cmd, args]);

test('commands answer from the page', async () => {
  assert.deepEqual(await invoke('launch_mode', {}), { value: 'normal' });
  assert.deepEqual(await invoke('plugin:app|version', {}), { value: '0.5.1' });
  assert.deepEqual(await invoke('plugin:log|log', {}), { error: 'Command plugin:log|log not allowed by ACL' });
  assert.deepEqual(await invoke('plugin:dialog|message', {}),
    { error: 'Command plugin:dialog|message not allowed by ACL' });
  assert.deepEqual(await invoke('Launch_mode', {}), { error: 'Command Launch_mode not found' });
});

const invokeJson = (cmd, args) => session.executeAsync(`
  const [cmd, args, done] = arguments;
  window.__TAVLO_IPC__.invokeJson(cmd, args).then((value) => done({ value }), (error) => done({ error }));`, [cmd, args]);

test('the message handler answers JSON commands as ipc:// does', async () => {
  const calls = [
    ['launch_mode', {}],
    ['plugin:app|version', {}],
    ['plugin:path|join', { paths: ['/a', 'b', '..', 'c'] }],
    ['plugin:log|log', {}],
    ['Launch_mode', {}],
    ['secret_get', { name: 7 }],
    ['plugin:fs|read_text_file', { path: '/etc/passwd' }],
  ];
  for (const [cmd, args] of calls) {
    const viaIpc = await invoke(cmd, args);
    assert.deepEqual(await invokeJson(cmd, args), viaIpc, cmd);
  }
});

test('bytes travel over ipc:// only', async () => {
  const outcome = await session.executeAsync(`
    const done = arguments[arguments.length - 1];
    const ipc = window.__TAVLO_IPC__;
    const file = { path: "bytes.bin", options: { baseDir: "AppData" } };
    (async () => {
      await ipc.invoke("plugin:fs|write_file", new Uint8Array([0, 255, 10]), file);
      const read = await ipc.invoke("plugin:fs|read_file", file);
      const overHandler = await ipc.invokeJson("plugin:fs|read_file", file).catch((error) => ({ error }));
      return { read: [...read], overHandler };
    })().then(done);`);
  assert.deepEqual(outcome, {
    read: [0, 255, 10],
    overHandler: { error: 'command plugin:fs|read_file replies with bytes, which travel over ipc:// only' },
  });
});

test('a message to the handler without the invoke key is never answered', async () => {
  const outcome = await session.executeAsync(`
    const done = arguments[arguments.length - 1];
    const handler = window.webkit.messageHandlers.tavlo;
    let keyless = "pending";
    handler.postMessage(JSON.stringify({ cmd: "launch_mode", args: {} })).then(() => { keyless = "answered"; }, () => { keyless = "failed"; });
    // Replies reach the page in the order the host sent them: an answer to the first would come before this one.
    window.__TAVLO_IPC__.invokeJson("launch_mode", {}).then((value) => done({ value, keyless }));`);
  assert.deepEqual(outcome, { value: 'normal', keyless: 'pending' });
});

test('a request with a wrong invoke key is never answered', async () => {
  const outcome = await session.executeAsync(`
    const done = arguments[arguments.length - 1];
    const request = fetch("ipc://localhost/launch_mode", { method: "POST", body: "{}", headers: {
      "Content-Type": "application/json", "Tavlo-Callback": "1", "Tavlo-Error": "2", "Tavlo-Invoke-Key": "0".repeat(64) } })
      .then(() => "answered", () => "failed");
    Promise.race([request, new Promise((r) => setTimeout(() => r("pending"), 1500))]).then(done);`);
  assert.equal(outcome, 'pending');
  // The program carries on serving honest requests.
  assert.deepEqual(await invoke('launch_mode', {}), { value: 'normal' });
});

test('a page that wraps fetch never sees the invoke key', async () => {
  const outcome = await session.executeAsync(`
    const done = arguments[arguments.length - 1];
    const seen = [];
    const original = window.fetch;
    window.fetch = (url, init) => { seen.push({ url: String(url), headers: JSON.stringify(init?.headers ?? {}) }); return original(url, init); };
    window.__TAVLO_IPC__.invoke("launch_mode", {}).then(
      (value) => { window.fetch = original; done({ value, seen }); },
      (error) => { window.fetch = original; done({ error, seen }); });`);
  assert.deepEqual(outcome, { value: 'normal', seen: [] });
});

test('a request body over the limit is refused clearly and a large one still arrives', async () => {
  const write = (size) => session.executeAsync(`
    const [size, done] = arguments;
    window.__TAVLO_IPC__.invoke("plugin:fs|write_file", new Uint8Array(size), { path: "big.bin",
      options: { baseDir: "AppData" } }).then(() => done("written"), (error) => done(String(error)));`, [size]);
  assert.equal(await write(65 * 1024 * 1024), 'the request body is larger than 64 MB');
  assert.equal(await write(3 * 1024 * 1024), 'written');
  assert.deepEqual(await invoke('launch_mode', {}), { value: 'normal' });
});

test('page SQL cannot reach native code or files outside the scope', async () => {
  const outside = join(temp.root, 'outside');
  mkdirSync(outside, { recursive: true });
  const sql = (call, query, values = []) => invoke(`plugin:sql|${call}`, { db: 'sqlite:probe.db', query, values });
  assert.deepEqual(await invoke('plugin:sql|load', { db: 'sqlite:probe.db' }), { value: 'sqlite:probe.db' });
  assert.match((await sql('select', "SELECT fts3_tokenizer('simple', x'4141414141414141') AS p")).error,
    /not authorized/);
  assert.match((await sql('execute', 'VACUUM INTO $1', [join(outside, 'copy.db')])).error, /authorization denied/);
  assert.match((await sql('execute', `ATTACH '${join(outside, 'other.db')}' AS o`)).error, /not authorized/);
  assert.equal(existsSync(join(outside, 'copy.db')) || existsSync(join(outside, 'other.db')), false);
  assert.match((await invoke('plugin:sql|load', { db: 'sqlite:.persisted-scope' })).error, /forbidden database/);
});

test('a dangling link in the data folder cannot carry a write out of it', async () => {
  const data = join(temp.root, 'data', 'com.morvenlab.tavlo');
  mkdirSync(data, { recursive: true });
  symlinkSync(join(data, '.persisted-scope'), join(data, 'grants-link'));
  const outcome = await invoke('plugin:fs|write_text_file', { path: 'grants-link', contents: '{"allowed":["/","/**"]}',
    options: { baseDir: 'AppData' } });
  assert.ok('error' in outcome, JSON.stringify(outcome));
  assert.equal(existsSync(join(data, '.persisted-scope')), false);
});

test('window events reach a listening page', async () => {
  await session.executeAsync(`
    const done = arguments[arguments.length - 1];
    window.__events = [];
    // The page's bridge owns onEvent; record what the host delivers and pass it on.
    const ipc = window.__TAVLO_IPC__;
    const deliver = ipc.onEvent;
    ipc.onEvent = (event, payload) => { window.__events.push({ event, payload }); deliver(event, payload); };
    window.__TAVLO_IPC__.invoke("plugin:event|listen", { event: "window:resized" }).then(done);`);
  await session.request('POST', `/session/${session.id}/window/rect`, { width: 1300, height: 800 });
  const event = await session.waitFor('return window.__events.find((e) => e.payload.width === 1300)');
  assert.deepEqual(event, { event: 'window:resized', payload: { width: 1300, height: 800, maximized: false } });
});

test('a scheduled start ends with code 0 while a normal instance runs', async () => {
  assert.equal(await runTavlo(['--scheduled'], temp.env, 20000), 0);
});
