import { invoke } from './bridge';

export type SqlValue = string | number | boolean | null;
export type SqlRow = Record<string, unknown>;

/** The SQL service as the page sees it; the host's service and the Node test adapter both implement it. */
export interface SqlBackend {
  /** `db` is "sqlite:" + a plain file name; resolves with the same text. */
  load(db: string): Promise<string>;
  /** Resolves with [rowsAffected, lastInsertId]. Without values the query may hold several statements. */
  execute(db: string, query: string, values?: SqlValue[]): Promise<[number, number]>;
  select<T = SqlRow>(db: string, query: string, values?: SqlValue[]): Promise<T[]>;
  close(db?: string): Promise<boolean>;
}

export const desktopSql: SqlBackend = {
  load: (db) => invoke('plugin:sql|load', { db }),
  execute: (db, query, values = []) => invoke('plugin:sql|execute', { db, query, values }),
  select: (db, query, values = []) => invoke('plugin:sql|select', { db, query, values }),
  close: (db) => invoke('plugin:sql|close', db === undefined ? {} : { db }),
};
