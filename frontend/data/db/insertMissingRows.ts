import type { Db } from './db';

/**
 * Inserts `rows` into `table` in one statement, keeping the rows that already exist. The rows travel as a single
 * JSON array, so no list of thousands of bound values has to be prepared. `table` and `columns` are the
 * caller's own names, never outside input.
 */
export async function insertMissingRows<T extends object>(
  db: Db,
  table: string,
  columns: ReadonlyArray<keyof T & string>,
  rows: readonly T[],
): Promise<void> {
  if (rows.length === 0) return;
  const values = columns.map((column) => `value->>'${column}'`).join(', ');
  await db.execute(
    `INSERT OR IGNORE INTO ${table} (${columns.join(', ')}) SELECT ${values} FROM json_each($1) ORDER BY key`,
    [JSON.stringify(rows)],
  );
}
