import { localDay } from '../format/localDay';
import { emptyNote, saveNote } from './notes';
import type { Note } from './types';

/**
 * Creates today's day note on a weekday when `dayNotes` has none: stores it, adds it to the map and hands it to
 * `onCreated`. Resolves to the created note, or null when there was nothing to do.
 */
export async function ensureTodayNote(
  dayNotes: Map<string, Note>,
  onCreated?: (note: Note) => void,
  now: Date = new Date(),
): Promise<Note | null> {
  const weekday = now.getDay();
  if (weekday === 0 || weekday === 6) return null;
  const day = localDay(now);
  if (dayNotes.has(day)) return null;
  const note: Note = { ...emptyNote('day', day), updated_at: now.getTime() };
  await saveNote(note);
  dayNotes.set(day, note);
  onCreated?.(note);
  return note;
}
