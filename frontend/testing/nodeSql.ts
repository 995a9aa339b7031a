// The host's SQL service contract on better-sqlite3, for Node tests. One connection per database; the hold mode
// stands in for the host's pool, where two calls under way may finish in either order.
import Database from 'better-sqlite3';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import type { SqlBackend, SqlRow, SqlValue } from '../host/sql';

export interface NodeSql extends SqlBackend {
  /** From now on calls wait instead of running, until `releaseHeld`. */
  holdCalls(): void;
  /** Number of calls waiting. */
  heldCount(): number;
  /** Stops holding and runs the waiting calls in `order` (indices in arrival order), by default the reverse. */
  releaseHeld(order?: number[]): Promise<void>;
}

const PREFIX = 'sqlite:';

function fileNameOf(db: string): string {
  const name = db.startsWith(PREFIX) ? db.slice(PREFIX.length) : '';
  if (!name || name === '.' || name === '..' || /[/\\]/.test(name) || name.includes('\0')) {
    throw `invalid database name: ${db}`;
  }
  return name;
}

/** $n takes the n-th value; integral numbers bind as INTEGER, booleans as 0/1. */
function bindingOf(values: SqlValue[]): Record<string, unknown> {
  const bound: Record<string, unknown> = {};
  values.forEach((value, index) => {
    bound[String(index + 1)] = toSqlite(value);
  });
  return bound;
}

/** Refuses parameters other than $1..$n ("?", ":a", "@a", "$a") outside literals, quoted names and comments. */
function checkParameterStyle(query: string): void {
  for (let i = 0; i < query.length; i++) {
    const c = query[i];
    const closer = c === "'" || c === '"' || c === '`' ? c : c === '[' ? ']' : null;
    if (closer) {
      i = query.indexOf(closer, i + 1);
      if (i < 0) return;
      continue;
    }
    if (c === '-' && query[i + 1] === '-') {
      i = query.indexOf('\n', i);
      if (i < 0) return;
      continue;
    }
    if (c === '/' && query[i + 1] === '*') {
      i = query.indexOf('*/', i + 2);
      if (i < 0) return;
      i += 1;
      continue;
    }
    if (c === '?' || c === ':' || c === '@' || (c === '$' && !/[0-9]/.test(query[i + 1] ?? ''))) {
      throw 'parameters must be written $1 to $n';
    }
  }
}

function toSqlite(value: SqlValue): unknown {
  if (typeof value === 'boolean') return value ? 1n : 0n;
  if (typeof value === 'number' && Number.isSafeInteger(value)) return BigInt(value);
  if (value === null || typeof value === 'number' || typeof value === 'string') return value;
  throw `cannot bind a value of type ${Array.isArray(value) ? 'array' : typeof value}`;
}

function fromSqlite(row: Record<string, unknown>): SqlRow {
  for (const key of Object.keys(row)) {
    const value = row[key];
    if (Buffer.isBuffer(value)) row[key] = Array.from(value);
  }
  return row;
}

// better-sqlite3's own wording for what the host service words as below.
const adapterMessages: Array<[RegExp, (match: RegExpMatchArray) => string]> = [
  [/^Missing named parameter "(\d+)"$/, (match) => `missing value for $${match[1]}`],
  [/contains more than one statement/, () => 'execute with values takes exactly one statement'],
];

function messageOf(error: unknown): string {
  const message = error instanceof Error ? error.message : String(error);
  for (const [pattern, word] of adapterMessages) {
    const match = message.match(pattern);
    if (match) return word(match);
  }
  return message;
}

/** A SQL service whose databases are files in `dir` (the stand-in for the app data folder). */
export function createNodeSql(dir: string): NodeSql {
  const open = new Map<string, Database.Database>();
  let holding = false;
  let held: Array<() => void> = [];

  const connection = (db: string) => {
    const handle = open.get(db);
    if (!handle) throw `database not loaded: ${db}`;
    return handle;
  };

  // Runs one call on the database's connection; a failure inside a transaction rolls it back, as the pool does
  // before a connection is reused.
  const call = <T>(db: string, body: (handle: Database.Database) => T): Promise<T> =>
    new Promise<T>((resolve, reject) => {
      const run = () => {
        let handle: Database.Database | undefined;
        try {
          handle = connection(db);
          resolve(body(handle));
        } catch (error) {
          if (handle?.inTransaction) handle.exec('ROLLBACK');
          reject(messageOf(error));
        }
      };
      if (holding) held.push(run);
      else queueMicrotask(run);
    });

  const counters = (handle: Database.Database) =>
    handle.prepare('SELECT total_changes() AS total, last_insert_rowid() AS last').get() as {
      total: number;
      last: number;
    };

  return {
    load(db) {
      return new Promise((resolve, reject) => {
        try {
          if (!open.has(db)) {
            const file = join(dir, fileNameOf(db));
            const isNew = !existsSync(file);
            const handle = new Database(file, { timeout: 5000 });
            if (isNew) handle.pragma('journal_mode = WAL');
            handle.pragma('foreign_keys = ON');
            open.set(db, handle);
          }
          resolve(db);
        } catch (error) {
          reject(messageOf(error));
        }
      });
    },

    execute(db, query, values = []) {
      return call(db, (handle) => {
        if (values.length === 0) {
          const before = counters(handle).total;
          handle.exec(query);
          const after = counters(handle);
          return [after.total - before, after.last] as [number, number];
        }
        checkParameterStyle(query);
        const result = handle.prepare(query).run(bindingOf(values));
        return [result.changes, Number(result.lastInsertRowid)] as [number, number];
      });
    },

    select<T = SqlRow>(db: string, query: string, values: SqlValue[] = []) {
      return call(db, (handle) => {
        checkParameterStyle(query);
        const statement = handle.prepare(query);
        const binding = bindingOf(values);
        if (!statement.reader) {
          statement.run(binding);
          return [] as T[];
        }
        return (statement.all(binding) as Record<string, unknown>[]).map(fromSqlite) as T[];
      });
    },

    async close(db) {
      for (const [name, handle] of open) {
        if (db === undefined || db === name) {
          handle.close();
          open.delete(name);
        }
      }
      return true;
    },

    holdCalls() {
      holding = true;
    },

    heldCount: () => held.length,

    async releaseHeld(order) {
      holding = false;
      const calls = held;
      held = [];
      const sequence = order ?? calls.map((_, index) => calls.length - 1 - index);
      if (
        [...sequence].sort((a, b) => a - b).some((index, place) => index !== place) ||
        sequence.length !== calls.length
      ) {
        throw new Error('releaseHeld needs an order of every held call');
      }
      for (const index of sequence) calls[index]!();
      await new Promise((resolve) => setTimeout(resolve, 0));
    },
  };
}
