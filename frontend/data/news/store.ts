import type { NewsEvent } from './types';

/** The two calls of the SQL service that the news store needs. */
export interface NewsDb {
  execute(query: string, values?: unknown[]): Promise<unknown>;
  select<T>(query: string, values?: unknown[]): Promise<T[]>;
}

const columns = ['id', 'title', 'currency', 'impact', 'time', 'all_day', 'forecast', 'previous', 'actual'] as const;

// Well below SQLite's limit on bound values per statement (9 per row).
const rowsPerStatement = 1000;

/**
 * Stores events as multi-row upserts. A stored title and currency stay; impact, time, all-day flag and both
 * figures take the new values (an empty figure clears the stored one); an actual value survives a feed that
 * sends none. Within one statement a repeated id updates the row its earlier copy wrote.
 */
export async function upsertNews(events: readonly NewsEvent[], db: NewsDb): Promise<void> {
  for (let start = 0; start < events.length; start += rowsPerStatement) {
    const chunk = events.slice(start, start + rowsPerStatement);
    await db.execute(upsertStatement(chunk.length), chunk.flatMap(rowValues));
  }
}

function rowValues(event: NewsEvent): unknown[] {
  return columns.map((column) => event[column]);
}

function upsertStatement(rowCount: number): string {
  const rows = Array.from({ length: rowCount }, (_, row) => {
    const first = row * columns.length + 1;
    return `(${columns.map((_, i) => `$${first + i}`).join(', ')})`;
  });
  return (
    `INSERT INTO news_events (${columns.join(', ')}) VALUES ${rows.join(', ')} ` +
    'ON CONFLICT(id) DO UPDATE SET impact = excluded.impact, time = excluded.time, all_day = excluded.all_day, ' +
    'forecast = excluded.forecast, previous = excluded.previous, ' +
    'actual = COALESCE(excluded.actual, news_events.actual)'
  );
}

/** Every stored event, oldest first; events at the same time in the order they were first stored. */
export function listNews(db: NewsDb): Promise<NewsEvent[]> {
  return db.select<NewsEvent>(`SELECT ${columns.join(', ')} FROM news_events ORDER BY time, rowid`);
}
