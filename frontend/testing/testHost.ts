// The swap point as tests use it: a fresh Node host set in place of the desktop one. After each test the setup file
// (nodeHostSetup.ts) disposes every Node host the test made and puts the desktop host back.
import { getDb, type Db } from '../data/db/db';
import { getHost, resetHost, setHost } from '../host/host';
import { createNodeHost, type NodeHost, type NodeHostOptions } from './nodeHost';
import type { NodeSql } from './nodeSql';

export type { NodeHost };

let made: NodeHost[] = [];

/** Sets a new Node host (temporary folders unless `options.appData` names one) and returns it. */
export function installNodeHost(options: NodeHostOptions = {}): NodeHost {
  const host = createNodeHost(options);
  made.push(host);
  setHost(host);
  return host;
}

/** The Node host in place; fails when the desktop one is. */
export function nodeHost(): NodeHost {
  const host = made.at(-1);
  if (!host || getHost() !== host) throw new Error('no Node host is set');
  return host;
}

/** Goes back to the desktop host and disposes the Node hosts made since, newest first (a later one may reopen the
 *  folder an earlier one made). */
export async function endNodeHosts(): Promise<void> {
  const ending = made.reverse();
  made = [];
  resetHost();
  for (const host of ending) await host.dispose();
}

export interface NodeDb {
  db: Db;
  host: NodeHost;
  sql: NodeSql;
  /** The app data folder holding the database file; pass it again to reopen the same file. */
  dir: string;
}

/** Sets a new Node host over `dir` (a new temporary folder by default) and opens its journal database, migrated to
 *  the current schema. */
export async function openNodeDb(dir?: string, options: NodeHostOptions = {}): Promise<NodeDb> {
  const host = installNodeHost({ ...options, appData: dir });
  return { db: await getDb(), host, sql: host.sql, dir: host.folders.AppData };
}
