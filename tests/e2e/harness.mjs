// Starts the real tavlo under WebKitWebDriver with throw-away XDG folders and talks plain WebDriver HTTP to it.
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const TAVLO = process.env.TAVLO_EXE;
const ERROR_TAIL_CHARS = 8000;

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

function childrenOf(pid) {
  try {
    return readFileSync(`/proc/${pid}/task/${pid}/children`, 'utf8').split(' ').filter(Boolean).map(Number);
  } catch {
    return [];
  }
}

// A zombie counts as gone.
function isRunning(pid) {
  try {
    return !/^\d+ \(.*\) Z/.test(readFileSync(`/proc/${pid}/stat`, 'utf8'));
  } catch {
    return false;
  }
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

export function tempEnv() {
  const root = mkdtempSync(join(tmpdir(), 'tavlo-e2e-'));
  const env = {
    ...process.env,
    XDG_DATA_HOME: join(root, 'data'),
    XDG_STATE_HOME: join(root, 'state'),
    XDG_CACHE_HOME: join(root, 'cache'),
    TAVLO_WEBDRIVER: '1',
  };
  // The web view's helper processes may still be writing their caches while they end: retry, then leave it.
  const cleanup = async () => {
    for (let i = 0; i < 20; i++) {
      try {
        rmSync(root, { recursive: true, force: true });
        return;
      } catch {
        await sleep(100);
      }
    }
  };
  return { root, env, cleanup };
}

export class Session {
  // `binary`: another copy of the program, when a test must not touch the built one.
  static async start(env, binary = TAVLO) {
    const port = await freePort();
    // The driver's error stream carries the program's and its web processes' own: kept to explain a lost session.
    const driver = spawn('WebKitWebDriver', [`--port=${port}`], { env, stdio: ['ignore', 'ignore', 'pipe'] });
    driver.stderr.setEncoding('utf8');
    driver.stderr.on('data', (chunk) => {
      driver.errorTail = ((driver.errorTail ?? '') + chunk).slice(-ERROR_TAIL_CHARS);
    });
    const base = `http://127.0.0.1:${port}`;
    for (let i = 0; ; i++) {
      try {
        await fetch(`${base}/status`);
        break;
      } catch (e) {
        if (i > 100) throw e;
        await sleep(50);
      }
    }
    const session = new Session(base, driver);
    const startedAt = Date.now();
    const created = await session.request('POST', '/session', {
      capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary, args: [] } } },
    });
    session.id = created.sessionId;
    session.startedAt = startedAt;
    return session;
  }

  constructor(base, driver) {
    this.base = base;
    this.driver = driver;
  }

  async request(method, path, body) {
    const response = await fetch(`${this.base}${path}`, {
      method,
      headers: { 'Content-Type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const json = await response.json();
    if (!response.ok) {
      const lost = json.value?.error === 'invalid session id' && this.driver.errorTail;
      const output = lost ? `\nwhat the program wrote before:\n${this.driver.errorTail}` : '';
      throw new Error(`${method} ${path}: ${JSON.stringify(json.value)}${output}`);
    }
    return json.value;
  }

  // Runs an async function body in the page; it gets `done` as its last argument.
  executeAsync(script, args = []) {
    return this.request('POST', `/session/${this.id}/execute/async`, { script, args });
  }

  execute(script, args = []) {
    return this.request('POST', `/session/${this.id}/execute/sync`, { script, args });
  }

  async waitFor(script, timeoutMs = 10000) {
    const deadline = Date.now() + timeoutMs;
    for (;;) {
      const value = await this.execute(script).catch(() => null);
      if (value) return value;
      if (Date.now() > deadline) throw new Error(`timed out waiting for: ${script}`);
      await sleep(50);
    }
  }

  // Ends the session and waits until the program the driver started (and so its web processes) has gone.
  async stop() {
    const program = childrenOf(this.driver.pid);
    await this.request('DELETE', `/session/${this.id}`).catch(() => {});
    for (let i = 0; i < 100 && program.some(isRunning); i++) await sleep(50);
    this.driver.kill();
    await new Promise((r) => (this.driver.exitCode !== null ? r() : this.driver.once('exit', r)));
  }
}

// Runs `tavlo` directly and resolves with its exit code (null when it was still running after `timeoutMs`).
export function runTavlo(args, env, timeoutMs) {
  return new Promise((resolve) => {
    const child = spawn(TAVLO, args, { env, stdio: 'ignore' });
    const timer = setTimeout(() => {
      child.kill('SIGKILL');
      resolve(null);
    }, timeoutMs);
    child.once('exit', (code) => {
      clearTimeout(timer);
      resolve(code);
    });
  });
}
