// A fake desktop host for browser tests of screens: the page gets a __TAVLO_IPC__ whose calls are answered in the
// Node process (SQL on nodeSql, files in memory). Never imported by the app.
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import type { BaseDirectory, FileRead } from '../host/fs';
import type { SqlValue } from '../host/sql';
import { FAKE_FOLDERS, FakeFiles } from './fakeHostFiles';
import { createNodeSql, type NodeSql } from './nodeSql';
import { nodePath } from './nodePath';

type Args = Record<string, unknown>;
type Handler = (args: Args, bytes?: Uint8Array) => unknown;

export interface FakeHostOptions {
  /** Folder holding the SQLite files (the app data folder of the SQL service); a fresh temporary one if left out. */
  sqlDir?: string;
  /** Answers or failures (thrown text) for single commands, over the built-in ones. */
  commands?: Record<string, Handler>;
}

export interface FakeHost {
  sql: NodeSql;
  files: FakeFiles;
  /** Every call made, in order. */
  calls: Array<{ cmd: string; args: Args }>;
  handle(cmd: string, args: Args, bytes?: Uint8Array): Promise<unknown>;
  /** Delivers a host event to the page's listeners. */
  emit(page: Page, event: string, payload: unknown): Promise<void>;
}

/** Channel messages wait here until the page pulls them. */
class Channels {
  private queues = new Map<
    number,
    { messages: unknown[]; waiting?: (batch: unknown[] | null) => void; closed: boolean }
  >();
  private nextId = 1;

  open(): number {
    const id = this.nextId++;
    this.queues.set(id, { messages: [], closed: false });
    return id;
  }

  push(id: number, message: unknown): void {
    const queue = this.queues.get(id);
    if (!queue || queue.closed) return;
    queue.messages.push(message);
    this.flush(queue);
  }

  close(id: number): void {
    const queue = this.queues.get(id);
    if (!queue) return;
    queue.closed = true;
    this.flush(queue);
  }

  fetch(id: number): Promise<unknown[] | null> {
    const queue = this.queues.get(id);
    if (!queue) return Promise.resolve(null);
    return new Promise((resolve) => {
      queue.waiting = resolve;
      this.flush(queue);
    });
  }

  private flush(queue: { messages: unknown[]; waiting?: (batch: unknown[] | null) => void; closed: boolean }) {
    if (!queue.waiting) return;
    if (queue.messages.length > 0) queue.waiting(queue.messages.splice(0));
    else if (queue.closed) queue.waiting(null);
    else return;
    queue.waiting = undefined;
  }
}

const text = (value: unknown) => String(value);
const errorText = (error: unknown) => (error instanceof Error ? error.message : text(error));

/** The host's read_files reply (decoded by frontend/host/fs.ts): u32 count, then per file a u8 kind (0 content,
 *  1 error text), a u32 length and the bytes, little endian. */
function fileReads(reads: readonly FileRead[]): Uint8Array {
  const parts = reads.map((read) => ('bytes' in read ? read.bytes : new TextEncoder().encode(read.error)));
  const reply = new Uint8Array(4 + parts.reduce((sum, part) => sum + 5 + part.length, 0));
  const view = new DataView(reply.buffer);
  view.setUint32(0, reads.length, true);
  let at = 4;
  reads.forEach((read, index) => {
    const part = parts[index]!;
    view.setUint8(at, 'bytes' in read ? 0 : 1);
    view.setUint32(at + 1, part.length, true);
    reply.set(part, at + 5);
    at += 5 + part.length;
  });
  return reply;
}

export function createFakeHost(options: FakeHostOptions = {}): FakeHost {
  const sql = createNodeSql(options.sqlDir ?? mkdtempSync(join(tmpdir(), 'tavlo-fake-host-')));
  const files = new FakeFiles();
  // The host's own path arithmetic, as the contract table checks it.
  const paths = nodePath({ ...FAKE_FOLDERS });
  const channels = new Channels();
  const watchChannels = new Map<number, number>();
  const secrets = new Map<string, string>();
  let nextListener = 1;

  const path = (args: Args, key = 'path') => files.resolve(text(args[key]), args.options as never);
  const recursive = (args: Args) => Boolean((args.options as { recursive?: boolean } | undefined)?.recursive);
  const sqlArgs = (args: Args) => [text(args.db), text(args.query), (args.values ?? []) as SqlValue[]] as const;

  const builtIn: Record<string, Handler> = {
    'plugin:sql|load': (args) => sql.load(text(args.db)),
    'plugin:sql|execute': (args) => sql.execute(...sqlArgs(args)),
    'plugin:sql|select': (args) => sql.select(...sqlArgs(args)),
    'plugin:sql|close': (args) => sql.close(args.db === undefined ? undefined : text(args.db)),
    'plugin:fs|exists': (args) => files.exists(path(args)),
    'plugin:fs|read_dir': (args) => files.readDir(path(args)),
    // Always the whole listing: a valid answer to any token.
    'plugin:fs|read_dir_changes': (args) => ({
      token: '',
      complete: true,
      entries: files.readDir(path(args)),
      removed: [],
    }),
    'plugin:fs|read_dir_entries': (args) => {
      const names = args.names as string[];
      const entries = files.readDir(path(args)).filter((entry) => names.includes(entry.name));
      return { entries, removed: names.filter((name) => !entries.some((entry) => entry.name === name)) };
    },
    'plugin:fs|stat': (args) => files.stat(path(args)),
    'plugin:fs|read_text_file': (args) => new TextDecoder().decode(files.read(path(args))),
    'plugin:fs|read_file': (args) => files.read(path(args)),
    'plugin:fs|read_files': (args) =>
      fileReads(
        (args.paths as unknown[]).map((each) => {
          try {
            return { bytes: files.read(files.resolve(text(each), args.options as never)) };
          } catch (error) {
            return { error: errorText(error) };
          }
        }),
      ),
    'plugin:fs|write_file': (args, bytes) => files.write(path(args), bytes ?? new Uint8Array()),
    'plugin:fs|write_text_file': (args) => files.write(path(args), text(args.contents)),
    'plugin:fs|mkdir': (args) => files.addFolder(path(args), recursive(args)),
    'plugin:fs|copy_file': (args) => files.write(path(args, 'toPath'), files.read(path(args, 'fromPath'))),
    'plugin:fs|remove': (args) => files.remove(path(args), recursive(args)),
    'plugin:fs|rename': (args) => files.rename(path(args, 'oldPath'), path(args, 'newPath')),
    'plugin:fs|watch': (args) => {
      const channel = channels.open();
      const rid = files.watch(path(args), (event) => channels.push(channel, event));
      watchChannels.set(rid, channel);
      return { rid, channel };
    },
    'plugin:fs|unwatch': (args) => {
      const rid = Number(args.rid);
      files.unwatch(rid);
      channels.close(watchChannels.get(rid) ?? 0);
      return null;
    },
    'plugin:__channel|fetch': (args) => channels.fetch(Number(args.channel)),
    'plugin:dialog|open': () => null,
    'plugin:dialog|save': () => null,
    'plugin:path|resolve_directory': (args) =>
      paths.resolveDirectory(
        text(args.directory) as BaseDirectory,
        args.path === undefined ? undefined : text(args.path),
      ),
    'plugin:path|join': (args) => paths.join(...(args.paths as string[])),
    'plugin:path|dirname': (args) => paths.dirname(text(args.path)),
    'plugin:path|basename': (args) => paths.basename(text(args.path)),
    'plugin:path|extname': (args) => paths.extname(text(args.path)),
    'plugin:path|normalize': (args) => paths.normalize(text(args.path)),
    'plugin:path|is_absolute': (args) => paths.isAbsolute(text(args.path)),
    'plugin:http|fetch': (args) => {
      throw `url not allowed on the configured scope: ${text(args.url)}`;
    },
    'plugin:process|exit': () => null,
    'plugin:process|restart': () => null,
    'plugin:window|is_maximized': () => false,
    'plugin:window|minimize': () => null,
    'plugin:window|toggle_maximize': () => null,
    'plugin:window|internal_toggle_maximize': () => null,
    'plugin:window|close': () => null,
    'plugin:window|start_dragging': () => null,
    'plugin:app|version': () => '0.5.1',
    'plugin:app|name': () => 'Tavlo',
    'plugin:app|identifier': () => 'com.morvenlab.tavlo',
    'plugin:updater|check': () => null,
    'plugin:event|listen': () => nextListener++,
    'plugin:event|unlisten': () => null,
    launch_mode: () => 'normal',
    open_url: () => null,
    secret_get: (args) => secrets.get(text(args.name)) ?? null,
    secret_set: (args) => {
      if (args.value) secrets.set(text(args.name), text(args.value));
      else secrets.delete(text(args.name));
      return null;
    },
    secret_exists: (args) => secrets.has(text(args.name)),
    allow_deepcharts_history: () => true,
    open_data_folder: () => null,
    reset_shortcut_icon: () => null,
    hello_available: () => false,
    hello_verify: () => false,
    whisper_status: () => ({ engine: false, models: [], downloading: null }),
    voice_typing: () => null,
  };
  const handlers: Record<string, Handler> = { ...builtIn, ...options.commands };
  const calls: FakeHost['calls'] = [];

  return {
    sql,
    files,
    calls,
    async handle(cmd, args, bytes) {
      calls.push({ cmd, args });
      const handler = handlers[cmd];
      if (!handler) throw `Command ${cmd} not found`;
      try {
        return await handler(args, bytes);
      } catch (error) {
        throw errorText(error);
      }
    },
    async emit(page, event, payload) {
      await page.evaluate(([name, value]) => window.__TAVLO_IPC__!.onEvent(name as string, value), [event, payload]);
    },
  };
}

const toBase64 = (bytes: Uint8Array) => Buffer.from(bytes).toString('base64');
const fromBase64 = (base64: string) => new Uint8Array(Buffer.from(base64, 'base64'));

type Envelope = { ok: unknown } | { bytes: string } | { error: string };

/** Injects the fake host's __TAVLO_IPC__ before the page's scripts and answers its calls from `host`. */
export async function installFakeHost(page: Page, host: FakeHost): Promise<void> {
  await page.exposeFunction(
    '__tavloFakeHost',
    async (cmd: string, args: Args, bytes: string | null): Promise<Envelope> => {
      try {
        const value = await host.handle(cmd, args, bytes === null ? undefined : fromBase64(bytes));
        return value instanceof Uint8Array ? { bytes: toBase64(value) } : { ok: value ?? null };
      } catch (error) {
        return { error: text(error) };
      }
    },
  );
  await page.addInitScript(() => {
    type Reply = { ok: unknown } | { bytes: string } | { error: string };
    const call = (
      window as unknown as { __tavloFakeHost(cmd: string, args: unknown, bytes: string | null): Promise<Reply> }
    ).__tavloFakeHost;
    const encode = (bytes: Uint8Array) => btoa(Array.from(bytes, (b) => String.fromCharCode(b)).join(''));
    const decode = (base64: string) => Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    window.__TAVLO_IPC__ = {
      async invoke(cmd, payload, args) {
        const bytes =
          payload instanceof Uint8Array ? payload : payload instanceof ArrayBuffer ? new Uint8Array(payload) : null;
        const reply = await call(cmd, bytes ? (args ?? {}) : (payload ?? {}), bytes ? encode(bytes) : null);
        if ('error' in reply) throw reply.error;
        return 'bytes' in reply ? decode(reply.bytes) : reply.ok;
      },
      invokeJson(cmd, args) {
        return this.invoke(cmd, args);
      },
      onEvent() {},
    };
  });
}
