// The host for Node tests: SQL on better-sqlite3, files and known folders on the local disk under temporary folders,
// pickers that answer as a cancelled dialog, commands with the answers of a fresh install. Tests replace any member
// they need to steer (`host.dialog.open = ...`) and set the host with setHost. Never imported by the app.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { HostCommands } from '../host/commands';
import type { BaseDirectory } from '../host/fs';
import type { Host, HostEvents } from '../host/host';
import { nodeFs } from './nodeFs';
import { nodePath } from './nodePath';
import { createNodeSql, type NodeSql } from './nodeSql';

export interface NodeHostOptions {
  /** The app data folder, which also holds the databases; a new temporary folder when absent. */
  appData?: string;
  /** Whether screens see the desktop program (its window, pickers and own commands); false by default, as in a
   *  plain browser. */
  desktop?: boolean;
  /** How long a watched folder must be quiet before its change is reported. */
  watchQuietMs?: number;
}

export interface NodeHost extends Host {
  sql: NodeSql;
  /** The folders standing in for the known folders. */
  folders: Record<BaseDirectory, string>;
  /** Delivers a host event to its listeners. */
  emit(event: string, payload: unknown): void;
  /** Closes the databases and removes the temporary folders this host made. */
  dispose(): Promise<void>;
}

const temporaryFolder = (label: string) => mkdtempSync(join(tmpdir(), `tavlo ${label} ñ-`));

function notFound(command: string) {
  return () => Promise.reject(`Command ${command} not found`);
}

/** The own commands as a fresh install answers them: no secrets, no Windows Hello, no speech engine. */
function freshCommands(): HostCommands {
  const secrets = new Map<string, string>();
  return {
    launchMode: async () => 'normal',
    openUrl: async () => undefined,
    secretGet: async (name) => secrets.get(name) ?? null,
    async secretSet(name, value) {
      if (value) secrets.set(name, value);
      else secrets.delete(name);
    },
    secretExists: async (name) => secrets.has(name),
    allowDeepchartsHistory: async () => false,
    openDataFolder: async () => undefined,
    resetShortcutIcon: async () => undefined,
    helloAvailable: async () => false,
    helloVerify: async () => false,
    whisperStatus: async () => ({ engine: false, models: [], downloading: null }),
    whisperInstall: notFound('whisper_install'),
    whisperTranscribe: notFound('whisper_transcribe'),
    whisperRemoveModel: notFound('whisper_remove_model'),
    voiceTyping: notFound('voice_typing'),
  };
}

function localEvents(): HostEvents & { emit(event: string, payload: unknown): void } {
  const listeners = new Map<string, Set<(payload: unknown) => void>>();
  return {
    async listen<P>(event: string, handler: (payload: P) => void) {
      const entry = (payload: unknown) => handler(payload as P);
      const set = listeners.get(event) ?? new Set();
      listeners.set(event, set.add(entry));
      return async () => void set.delete(entry);
    },
    emit(event, payload) {
      for (const listener of listeners.get(event) ?? []) listener(payload);
    },
  };
}

export function createNodeHost(options: NodeHostOptions = {}): NodeHost {
  const made: string[] = [];
  const madeFolder = (label: string) => {
    const folder = temporaryFolder(label);
    made.push(folder);
    return folder;
  };
  const folders: Record<BaseDirectory, string> = {
    AppData: options.appData ?? madeFolder('datos'),
    AppLocalData: madeFolder('local'),
    Document: madeFolder('documentos'),
  };
  const sql = createNodeSql(folders.AppData);
  const events = localEvents();
  return {
    capabilities: { desktop: options.desktop ?? false, sql: true },
    sql,
    fs: nodeFs(folders, options.watchQuietMs),
    dialog: { open: async () => null, save: async () => null },
    path: nodePath(folders),
    http: { fetch: async (url) => Promise.reject(`url not allowed on the configured scope: ${url}`) },
    commands: freshCommands(),
    events: { listen: events.listen },
    emit: events.emit,
    folders,
    async dispose() {
      await sql.close();
      for (const folder of made) rmSync(folder, { recursive: true, force: true });
    },
  };
}
