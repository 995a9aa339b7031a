// Each wrapper must send the command name and argument shape that the host's services read.
import { beforeAll, describe, expect, it } from 'vitest';
import type { Host } from './host';

interface Call {
  cmd: string;
  payload: unknown;
  args?: Record<string, unknown>;
}

const calls: Call[] = [];
// The transport of each call, in order: "ipc" for ipc://, "message" for the script message handler.
const transports: string[] = [];
let reply: (cmd: string, payload: unknown) => unknown = () => null;
function answer(cmd: string, payload: unknown, args?: Record<string, unknown>) {
  calls.push(args === undefined ? { cmd, payload } : { cmd, payload, args });
  try {
    return Promise.resolve(reply(cmd, payload));
  } catch (error) {
    return Promise.reject(error);
  }
}
const fakeIpc = {
  invoke(cmd: string, payload?: unknown, args?: Record<string, unknown>) {
    transports.push('ipc');
    return answer(cmd, payload, args);
  },
  invokeJson(cmd: string, args?: Record<string, unknown>) {
    transports.push('message');
    return answer(cmd, args);
  },
  onEvent(_name: string, _payload: unknown) {},
};
(globalThis as { window?: unknown }).window = { __TAVLO_IPC__: fakeIpc };

let host: Host & {
  process: typeof import('./process');
  window: typeof import('./window');
  app: typeof import('./app');
  updater: typeof import('./updater');
};

// Loaded after the fake transport is in place, since the bridge reads it once.
beforeAll(async () => {
  host = {
    ...(await import('./desktopHost')).desktopHost,
    process: await import('./process'),
    window: await import('./window'),
    app: await import('./app'),
    updater: await import('./updater'),
  };
});

const nextTick = () => new Promise((resolve) => setTimeout(resolve, 0));

describe('wrappers send the wire shapes', () => {
  const cases: Array<[string, () => Promise<unknown>, string, Record<string, unknown>]> = [
    ['sql load', () => host.sql.load('sqlite:tavlo.db'), 'plugin:sql|load', { db: 'sqlite:tavlo.db' }],
    [
      'sql execute',
      () => host.sql.execute('sqlite:a.db', 'DELETE FROM t WHERE k = $1', ['x']),
      'plugin:sql|execute',
      { db: 'sqlite:a.db', query: 'DELETE FROM t WHERE k = $1', values: ['x'] },
    ],
    [
      'sql execute without values',
      () => host.sql.execute('sqlite:a.db', 'VACUUM'),
      'plugin:sql|execute',
      { db: 'sqlite:a.db', query: 'VACUUM', values: [] },
    ],
    [
      'sql select',
      () => host.sql.select('sqlite:a.db', 'SELECT 1'),
      'plugin:sql|select',
      { db: 'sqlite:a.db', query: 'SELECT 1', values: [] },
    ],
    ['sql close', () => host.sql.close('sqlite:a.db'), 'plugin:sql|close', { db: 'sqlite:a.db' }],
    ['sql close all', () => host.sql.close(), 'plugin:sql|close', {}],
    [
      'fs exists',
      () => host.fs.exists('attachments', { baseDir: 'AppData' }),
      'plugin:fs|exists',
      { path: 'attachments', options: { baseDir: 'AppData' } },
    ],
    ['fs readDir', () => host.fs.readDir('/d'), 'plugin:fs|read_dir', { path: '/d' }],
    [
      'fs readDirChanges',
      () => host.fs.readDirChanges('/d', '7'),
      'plugin:fs|read_dir_changes',
      { path: '/d', since: '7' },
    ],
    [
      'fs readDirEntries',
      () => host.fs.readDirEntries('/d', ['a.fills']),
      'plugin:fs|read_dir_entries',
      { path: '/d', names: ['a.fills'] },
    ],
    ['fs stat', () => host.fs.stat('/d/f'), 'plugin:fs|stat', { path: '/d/f' }],
    ['fs readTextFile', () => host.fs.readTextFile('/d/f'), 'plugin:fs|read_text_file', { path: '/d/f' }],
    [
      'fs writeTextFile',
      () => host.fs.writeTextFile('x.json', '{}', { baseDir: 'AppData' }),
      'plugin:fs|write_text_file',
      { path: 'x.json', contents: '{}', options: { baseDir: 'AppData' } },
    ],
    [
      'fs mkdir',
      () => host.fs.mkdir('a/b', { baseDir: 'AppData', recursive: true }),
      'plugin:fs|mkdir',
      { path: 'a/b', options: { baseDir: 'AppData', recursive: true } },
    ],
    ['fs copyFile', () => host.fs.copyFile('/a', '/b'), 'plugin:fs|copy_file', { fromPath: '/a', toPath: '/b' }],
    [
      'fs remove',
      () => host.fs.remove('/a', { recursive: true }),
      'plugin:fs|remove',
      { path: '/a', options: { recursive: true } },
    ],
    ['fs rename', () => host.fs.rename('/a', '/b'), 'plugin:fs|rename', { oldPath: '/a', newPath: '/b' }],
    [
      'dialog open',
      () => host.dialog.open({ title: 'T', directory: true, defaultPath: '/home' }),
      'plugin:dialog|open',
      { title: 'T', directory: true, defaultPath: '/home' },
    ],
    [
      'dialog save',
      () => host.dialog.save({ defaultPath: 'card.png', filters: [{ name: 'PNG', extensions: ['png'] }] }),
      'plugin:dialog|save',
      { defaultPath: 'card.png', filters: [{ name: 'PNG', extensions: ['png'] }] },
    ],
    [
      'path resolve_directory',
      () => host.path.resolveDirectory('Document'),
      'plugin:path|resolve_directory',
      { directory: 'Document' },
    ],
    [
      'path resolve_directory with path',
      () => host.path.resolveDirectory('AppData', 'backups'),
      'plugin:path|resolve_directory',
      { directory: 'AppData', path: 'backups' },
    ],
    ['path join', () => host.path.join('/a', 'b'), 'plugin:path|join', { paths: ['/a', 'b'] }],
    ['path dirname', () => host.path.dirname('/a/b'), 'plugin:path|dirname', { path: '/a/b' }],
    ['path basename', () => host.path.basename('/a/b'), 'plugin:path|basename', { path: '/a/b' }],
    ['path extname', () => host.path.extname('/a/b.c'), 'plugin:path|extname', { path: '/a/b.c' }],
    ['path normalize', () => host.path.normalize('/a/../b'), 'plugin:path|normalize', { path: '/a/../b' }],
    ['path is_absolute', () => host.path.isAbsolute('a'), 'plugin:path|is_absolute', { path: 'a' }],
    [
      'http fetch',
      () => host.http.fetch('https://x.test/w.json', { headers: { Accept: 'application/json' } }),
      'plugin:http|fetch',
      { url: 'https://x.test/w.json', headers: [['Accept', 'application/json']] },
    ],
    [
      'http fetch plain',
      () => host.http.fetch('https://x.test/', { method: 'GET' }),
      'plugin:http|fetch',
      { url: 'https://x.test/', method: 'GET' },
    ],
    ['process exit', () => host.process.exit(0), 'plugin:process|exit', { code: 0 }],
    ['process restart', () => host.process.restart(), 'plugin:process|restart', {}],
    ['window is_maximized', () => host.window.isMaximized(), 'plugin:window|is_maximized', {}],
    ['window minimize', () => host.window.minimize(), 'plugin:window|minimize', {}],
    ['window toggle_maximize', () => host.window.toggleMaximize(), 'plugin:window|toggle_maximize', {}],
    [
      'window internal_toggle_maximize',
      () => host.window.internalToggleMaximize(),
      'plugin:window|internal_toggle_maximize',
      {},
    ],
    ['window close', () => host.window.closeWindow(), 'plugin:window|close', {}],
    ['window start_dragging', () => host.window.startDragging(), 'plugin:window|start_dragging', {}],
    ['app version', () => host.app.getVersion(), 'plugin:app|version', {}],
    ['app name', () => host.app.getName(), 'plugin:app|name', {}],
    ['app identifier', () => host.app.getIdentifier(), 'plugin:app|identifier', {}],
    ['updater check', () => host.updater.check(), 'plugin:updater|check', {}],
    ['launch_mode', () => host.commands.launchMode(), 'launch_mode', {}],
    ['open_url', () => host.commands.openUrl('https://x.test/'), 'open_url', { url: 'https://x.test/' }],
    ['secret_get', () => host.commands.secretGet('anthropic-api-key'), 'secret_get', { name: 'anthropic-api-key' }],
    [
      'secret_set',
      () => host.commands.secretSet('anthropic-api-key', 'k'),
      'secret_set',
      { name: 'anthropic-api-key', value: 'k' },
    ],
    [
      'secret_set deleting',
      () => host.commands.secretSet('anthropic-api-key'),
      'secret_set',
      { name: 'anthropic-api-key' },
    ],
    ['secret_exists', () => host.commands.secretExists('smtp-password'), 'secret_exists', { name: 'smtp-password' }],
    [
      'allow_deepcharts_history',
      () => host.commands.allowDeepchartsHistory('/dc/Hist Fills'),
      'allow_deepcharts_history',
      { fillsDir: '/dc/Hist Fills' },
    ],
    ['open_data_folder', () => host.commands.openDataFolder(), 'open_data_folder', {}],
    ['reset_shortcut_icon', () => host.commands.resetShortcutIcon(), 'reset_shortcut_icon', {}],
    ['hello_available', () => host.commands.helloAvailable(), 'hello_available', {}],
    [
      'hello_verify',
      () => host.commands.helloVerify('Desbloquear Tavlo'),
      'hello_verify',
      { reason: 'Desbloquear Tavlo' },
    ],
    ['whisper_status', () => host.commands.whisperStatus(), 'whisper_status', {}],
    ['whisper_install', () => host.commands.whisperInstall('turbo'), 'whisper_install', { modelId: 'turbo' }],
    [
      'whisper_transcribe',
      () => host.commands.whisperTranscribe('turbo', 'es', 'p'),
      'whisper_transcribe',
      { modelId: 'turbo', language: 'es', prompt: 'p' },
    ],
    [
      'whisper_remove_model',
      () => host.commands.whisperRemoveModel('turbo'),
      'whisper_remove_model',
      { modelId: 'turbo' },
    ],
    ['voice_typing', () => host.commands.voiceTyping(), 'voice_typing', {}],
  ];

  it.each(cases)('%s', async (_label, call, cmd, args) => {
    calls.length = 0;
    reply = () => null;
    await call();
    expect(calls).toHaveLength(1);
    expect(calls[0]!.cmd).toBe(cmd);
    // Compare the JSON that goes on the wire, so a stray undefined key cannot hide.
    expect(JSON.parse(JSON.stringify(calls[0]!.payload))).toStrictEqual(args);
    expect(Object.values(calls[0]!.payload as object)).not.toContain(undefined);
  });

  it('sends writeFile as a bytes body with its arguments beside it', async () => {
    calls.length = 0;
    const bytes = new Uint8Array([1, 2, 3]);
    await host.fs.writeFile('attachments/a.png', bytes, { baseDir: 'AppData' });
    expect(calls).toEqual([
      {
        cmd: 'plugin:fs|write_file',
        payload: bytes,
        args: { path: 'attachments/a.png', options: { baseDir: 'AppData' } },
      },
    ]);
  });

  it('gives readFile bytes as a Uint8Array whether the host replies an ArrayBuffer or a Uint8Array', async () => {
    for (const raw of [new Uint8Array([9, 8]).buffer, new Uint8Array([9, 8])]) {
      reply = () => raw;
      expect(Array.from(await host.fs.readFile('/f'))).toEqual([9, 8]);
    }
  });

  it('reads many files over ipc:// and gives each its bytes or its own error', async () => {
    // Two files: "hi", then the error text "no" (count, then kind, little-endian length, bytes for each).
    const frame = [2, 0, 0, 0, 0, 2, 0, 0, 0, 104, 105, 1, 2, 0, 0, 0, 110, 111];
    for (const raw of [new Uint8Array(frame).buffer, new Uint8Array([7, ...frame]).subarray(1)]) {
      reply = () => raw;
      transports.length = 0;
      const reads = await host.fs.readFiles(['/a', '/b'], { baseDir: 'AppData' });
      expect(reads).toEqual([{ bytes: new Uint8Array([104, 105]) }, { error: 'no' }]);
      expect(transports).toEqual(['ipc']);
    }
    expect(calls.at(-1)).toEqual({
      cmd: 'plugin:fs|read_files',
      payload: { paths: ['/a', '/b'], options: { baseDir: 'AppData' } },
    });
    reply = () => new Uint8Array([1, 0, 0, 0, 0, 9, 0, 0, 0, 1]);
    await expect(host.fs.readFiles(['/a'])).rejects.toThrow('read_files reply cut short');
  });

  it('sends JSON commands through the message handler and keeps ipc:// for bytes either way', async () => {
    reply = (cmd) => (cmd === 'plugin:fs|read_file' ? new Uint8Array([1]) : null);
    const cases: Array<[string, () => Promise<unknown>, string]> = [
      ['a JSON command', () => host.fs.readTextFile('/f'), 'message'],
      ['an own command', () => host.commands.launchMode(), 'message'],
      ['a bytes reply', () => host.fs.readFile('/f'), 'ipc'],
      ['a bytes payload', () => host.fs.writeFile('/f', new Uint8Array([1])), 'ipc'],
    ];
    for (const [label, call, transport] of cases) {
      transports.length = 0;
      await call();
      expect(transports, label).toEqual([transport]);
    }
  });

  it('passes the host error text through unchanged', async () => {
    reply = () => {
      throw 'forbidden path: /etc/passwd';
    };
    await expect(host.fs.readTextFile('/etc/passwd')).rejects.toBe('forbidden path: /etc/passwd');
  });
});

describe('channels and events', () => {
  it('watch pulls its channel until closed and unwatch stops the watch', async () => {
    const batches: Array<unknown[] | null> = [
      [{ kind: 'modify', paths: ['/f/a.fills'] }],
      [
        { kind: 'create', paths: ['/f/b.fills'] },
        { kind: 'remove', paths: ['/f/c.fills'] },
      ],
      null,
    ];
    calls.length = 0;
    reply = (cmd) =>
      cmd === 'plugin:fs|watch' ? { rid: 4, channel: 9 } : cmd === 'plugin:__channel|fetch' ? batches.shift() : null;
    const events: unknown[] = [];
    const unwatch = await host.fs.watch('/f', (event) => events.push(event));
    for (let i = 0; i < 5; i++) await nextTick();
    expect(events.map((e) => (e as { kind: string }).kind)).toEqual(['modify', 'create', 'remove']);
    await unwatch();
    expect(calls.map((c) => [c.cmd, c.payload])).toEqual([
      ['plugin:fs|watch', { path: '/f', delayMs: 500 }],
      ['plugin:__channel|fetch', { channel: 9 }],
      ['plugin:__channel|fetch', { channel: 9 }],
      ['plugin:__channel|fetch', { channel: 9 }],
      ['plugin:fs|unwatch', { rid: 4 }],
    ]);
  });

  it.each([
    ['resolves when the host says Done', [{ event: 'Done' }], undefined],
    ['rejects with the text of Failed', [{ event: 'Failed', data: { message: 'firma no válida' } }], 'firma no válida'],
    ['rejects when the channel closes without an outcome', null, 'la descarga se ha interrumpido'],
  ])('downloadAndInstall passes the progress on and %s', async (_case, outcome, error) => {
    const progress = [
      { event: 'Started', data: { contentLength: 10 } },
      { event: 'Progress', data: { chunkLength: 10 } },
      { event: 'Finished' },
    ];
    const batches: Array<unknown[] | null> = [progress, outcome];
    calls.length = 0;
    reply = (cmd) => {
      if (cmd === 'plugin:updater|check')
        return { rid: 3, currentVersion: '0.5.1', version: '0.6.0', date: null, body: null, rawJson: {} };
      if (cmd === 'plugin:updater|download_and_install') return { channel: 5 };
      return batches.shift() ?? null;
    };
    const update = await host.updater.check();
    const events: unknown[] = [];
    const done = update!.downloadAndInstall((event) => events.push(event));
    if (error) await expect(done).rejects.toThrow(error);
    else await done;
    expect(events).toEqual(progress);
    expect(calls.slice(0, 3).map((c) => [c.cmd, c.payload])).toEqual([
      ['plugin:updater|check', {}],
      ['plugin:updater|download_and_install', { rid: 3 }],
      ['plugin:__channel|fetch', { channel: 5 }],
    ]);
  });

  it('dispatches host events to listeners until they unlisten', async () => {
    calls.length = 0;
    reply = (cmd) => (cmd === 'plugin:event|listen' ? 12 : null);
    const sizes: unknown[] = [];
    const stop = await host.window.onResized((size) => sizes.push(size));
    fakeIpc.onEvent('window:resized', { width: 1440, height: 900, maximized: true });
    fakeIpc.onEvent('other', {});
    await stop();
    fakeIpc.onEvent('window:resized', { width: 1, height: 1, maximized: false });
    expect(sizes).toEqual([{ width: 1440, height: 900, maximized: true }]);
    expect(calls.map((c) => [c.cmd, c.payload])).toEqual([
      ['plugin:event|listen', { event: 'window:resized' }],
      ['plugin:event|unlisten', { event: 'window:resized', id: 12 }],
    ]);
  });
});
