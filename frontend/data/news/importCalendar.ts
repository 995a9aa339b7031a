import { parseCsv } from './csv';
import { normalizeNews } from './normalize';
import { upsertNews } from './store';
import type { FeedItem, NewsEvent } from './types';

export const missingColumnsMessage = 'El CSV necesita las columnas date, title, country e impact';
export const notAListMessage = 'El fichero JSON no contiene una lista de eventos';

/**
 * Imports a calendar history file (JSON when the name ends in ".json", else CSV) and returns how many events it
 * held, counting those already stored. A file that cannot be read as a calendar throws before anything is stored.
 */
export async function importNewsHistory(path: string, text: string): Promise<number> {
  const events = parseNewsHistory(path, text);
  await upsertNews(events);
  return events.length;
}

export function parseNewsHistory(path: string, text: string): NewsEvent[] {
  const items = path.toLowerCase().endsWith('.json') ? parseNewsJson(text) : parseNewsCsv(text);
  return normalizeNews(items.map(withNormalizedDate));
}

function parseNewsJson(text: string): unknown[] {
  const value: unknown = JSON.parse(text);
  if (!Array.isArray(value)) throw new Error(notAListMessage);
  return value;
}

function withNormalizedDate(item: unknown): unknown {
  if (typeof item !== 'object' || item === null) return item;
  const { date } = item as FeedItem;
  return date === undefined || date === null ? item : { ...item, date: normalizeNewsDate(String(date)) };
}

/**
 * An imported date to ISO form: trimmed, the first space becomes "T", an hour-only offset ("+02") gains ":00".
 * Only a text with a time can carry an offset: the day of "2024-03-12" must not be taken for one.
 */
export function normalizeNewsDate(text: string): string {
  const isoLike = text.trim().replace(' ', 'T');
  return /T.*[+-]\d{2}$/.test(isoLike) ? `${isoLike}:00` : isoLike;
}

const csvColumns = ['date', 'title', 'country', 'impact', 'forecast', 'previous', 'key'] as const;
type CsvColumn = (typeof csvColumns)[number];
const keyDatePattern = /^\d{4}-\d{2}-\d{2}T/;

/** CSV text to feed items; the header must name date, title, country and impact (any case, spaces allowed). */
export function parseNewsCsv(text: string): FeedItem[] {
  const [header, ...rows] = parseCsv(text.startsWith('\uFEFF') ? text.slice(1) : text);
  const column = columnIndexes(header ?? []);
  if (column.date < 0 || column.title < 0 || column.country < 0 || column.impact < 0) {
    throw new Error(missingColumnsMessage);
  }
  const items: FeedItem[] = [];
  for (const row of rows) {
    if (row.length <= 1) continue;
    const key = column.key >= 0 ? row[column.key] : undefined;
    const item: FeedItem = {
      date: key !== undefined && keyDatePattern.test(key) ? key.split('|')[0] : row[column.date],
      title: row[column.title],
      country: row[column.country],
      impact: row[column.impact],
    };
    if (column.forecast >= 0) item.forecast = row[column.forecast];
    if (column.previous >= 0) item.previous = row[column.previous];
    items.push(item);
  }
  return items;
}

function columnIndexes(header: readonly string[]): Record<CsvColumn, number> {
  const names = header.map((cell) => cell.trim().toLowerCase());
  const indexes = {} as Record<CsvColumn, number>;
  for (const name of csvColumns) indexes[name] = names.indexOf(name);
  return indexes;
}
