import { getDb } from '../db/db';
import { insertMissingRows } from '../db/insertMissingRows';
import type { NewsEvent } from './types';

const columns = ['id', 'title', 'currency', 'impact', 'time', 'all_day', 'forecast', 'previous', 'actual'] as const;

// The rows travel as one JSON array in a single bound value: SQLite resolves "$n" names one by one against
// all earlier ones, so a VALUES list of thousands of parameters costs seconds just to prepare, while this
// statement stores a year of calendar in milliseconds and does it atomically. Rows apply in list order, so a
// repeated id updates the row its earlier copy wrote.
const upsertStatement =
  `INSERT INTO news_events (${columns.join(', ')}) ` +
  `SELECT ${columns.map((column) => `value->>'${column}'`).join(', ')} FROM json_each($1) WHERE true ORDER BY key ` +
  'ON CONFLICT(id) DO UPDATE SET impact = excluded.impact, time = excluded.time, all_day = excluded.all_day, ' +
  'forecast = excluded.forecast, previous = excluded.previous, ' +
  'actual = COALESCE(excluded.actual, news_events.actual)';

/**
 * Stores events in one statement. A stored title and currency stay; impact, time, all-day flag and both
 * figures take the new values (an empty figure clears the stored one); an actual value survives a feed that
 * sends none.
 */
export async function upsertNews(events: readonly NewsEvent[]): Promise<void> {
  if (events.length === 0) return;
  const db = await getDb();
  await db.execute(upsertStatement, [JSON.stringify(events.map(storedColumns))]);
}

function storedColumns(event: NewsEvent): Pick<NewsEvent, (typeof columns)[number]> {
  const { id, title, currency, impact, time, all_day, forecast, previous, actual } = event;
  return { id, title, currency, impact, time, all_day, forecast, previous, actual };
}

/** Adds events in one statement; an event whose id is stored already stays as it is. */
export async function insertMissingNews(events: readonly NewsEvent[]): Promise<void> {
  await insertMissingRows(await getDb(), 'news_events', columns, events.map(storedColumns));
}

/** Every stored event, oldest first; events at the same time in the order they were first stored. */
export async function listNews(): Promise<NewsEvent[]> {
  const db = await getDb();
  return db.select<NewsEvent>(`SELECT ${columns.join(', ')} FROM news_events ORDER BY time, rowid`);
}
