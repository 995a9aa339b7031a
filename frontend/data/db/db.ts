// The one shared handle of the journal database.
import { getHost, type Host } from '../../host/host';
import type { SqlBackend, SqlValue } from '../../host/sql';
import { DEMO_FLAG_KEY } from './keys';
import { migrate } from './migrations';

export interface QueryResult {
  rowsAffected: number;
  lastInsertId: number;
}

export interface Db {
  execute(query: string, values?: SqlValue[]): Promise<QueryResult>;
  select<T>(query: string, values?: SqlValue[]): Promise<T[]>;
}

function readDemoFlag(): boolean {
  try {
    return typeof localStorage !== 'undefined' && localStorage.getItem(DEMO_FLAG_KEY) === '1';
  } catch {
    return false;
  }
}

/** Demo mode; fixed for the page's life (switching it reloads the page). */
export const isDemo: boolean = readDemoFlag();

/** The journal's file in the data folder. */
export const dbFileName = (demo: boolean) => (demo ? 'tavlo-demo.db' : 'tavlo.db');

export const dbUrl = (demo: boolean) => `sqlite:${dbFileName(demo)}`;

function handleOf(sql: SqlBackend, url: string): Db {
  return {
    async execute(query, values = []) {
      const [rowsAffected, lastInsertId] = await sql.execute(url, query, values);
      return { rowsAffected, lastInsertId };
    },
    select: (query, values = []) => sql.select(url, query, values),
  };
}

/** Loads the database at `url` and brings its schema up to date. */
export async function openDb(sql: SqlBackend, url = dbUrl(isDemo)): Promise<Db> {
  await sql.load(url);
  const db = handleOf(sql, url);
  await migrate(db);
  return db;
}

let shared: { host: Host; db: Promise<Db> } | undefined;

/** Whether the page can reach a database at all (false in a plain browser). */
export const hasDb = () => getHost().capabilities.sql;

/** The shared handle, opened and migrated once per page load (and again for another host); a failure stays until
 *  the page reloads. */
export function getDb(): Promise<Db> {
  const host = getHost();
  if (!host.capabilities.sql) return Promise.reject(new Error('no database outside the desktop host'));
  if (shared?.host !== host) shared = { host, db: openDb(host.sql) };
  return shared.db;
}
