// The journal in memory: the state the screens read and the operations that change it. Each operation
// publishes its change and stores it through the stores beside this file; React only subscribes (JournalProvider).
import { createListeners } from '../store/listeners';
import { addGalleryPhoto, hidePhoto, initAttachments, loadGalleryPhotos, updatePhotoTitle } from './attachments';
import { numberTagRanges } from './colors';
import { noteLookup } from './lookups';
import { migrateApiKey } from './migrateApiKey';
import { deleteMistake, loadMistakes, saveMistake } from './mistakes';
import { loadNotes, saveNote } from './notes';
import { mistakeKey, normalizeRef } from './refs';
import { createTagGroup, deleteTagGroup, listTagGroups, reorderTagGroups, updateTagGroup } from './tagGroups';
import { createTag, deleteTag, listTags, migrateNumberTags, updateTag } from './tags';
import { ensureTodayNote } from './todayNote';
import { migrateTradeRefs } from './tradeRefs';
import type { GroupScope, Mistake, Note, NoteScope, Photo, Tag, TagGroup, TagKind, TagValueRanges } from './types';

export interface JournalState {
  loaded: boolean;
  tags: Tag[];
  groups: TagGroup[];
  notes: Record<NoteScope, ReadonlyMap<string, Note>>;
  mistakes: ReadonlyMap<string, Mistake>;
  photos: Record<NoteScope, ReadonlyMap<string, Photo[]>>;
  /** Smallest and largest value of each number tag over every note. */
  ranges: TagValueRanges;
}

/** Shows a failure to the user: a title and the error's text. */
export type ReportFailure = (title: string, error: unknown) => void;

export const failureTitles = {
  load: 'No se pudo cargar el journal',
  note: 'No se ha guardado la nota',
  photo: 'No se pudo guardar la foto',
  mistake: 'No se ha guardado el error del día',
} as const;

const initialState = (): JournalState => ({
  loaded: false,
  tags: [],
  groups: [],
  notes: { trade: new Map(), day: new Map() },
  mistakes: new Map(),
  photos: { trade: new Map(), day: new Map() },
  ranges: new Map(),
});

const byName = (a: Tag, b: Tag) => a.name.localeCompare(b.name);

export function createJournalStore(reportFailure: ReportFailure) {
  let state = initialState();
  const listeners = createListeners();

  const publish = (change: Partial<JournalState>) => {
    state = { ...state, ...change };
    if (change.notes) state.ranges = numberTagRanges([...state.notes.trade.values(), ...state.notes.day.values()]);
    listeners.notify();
  };

  const withNote = (note: Note) => {
    const scoped = new Map(state.notes[note.scope]).set(note.ref, note);
    publish({ notes: { ...state.notes, [note.scope]: scoped } });
  };

  const withPhotos = (scope: NoteScope, ref: string, change: (list: Photo[]) => Photo[]) => {
    const scoped = new Map(state.photos[scope]).set(ref, change(state.photos[scope].get(ref) ?? []));
    publish({ photos: { ...state.photos, [scope]: scoped } });
  };

  const putNote = async (note: Note): Promise<void> => {
    const stamped = { ...note, ref: normalizeRef(note.scope, note.ref), updated_at: Date.now() };
    withNote(stamped);
    await saveNote(stamped).catch((error) => reportFailure(failureTitles.note, error));
  };

  let started = false;
  // Set once the day notes are in memory: before that a missing note may only be missing from memory, and
  // saving an empty one would wipe the stored note of the day.
  let notesLoaded = false;
  let todayUnderWay = false;

  const operations = {
    putNote,

    /** Builds on the latest copy of the note, so quick successive patches accumulate. */
    patchNote(scope: NoteScope, ref: string, partial: Partial<Note>): Promise<void> {
      const latest = noteLookup(state.notes)(scope, ref);
      return putNote({ ...latest, ...partial, scope, ref: latest.ref });
    },

    async ensureTag(name: string, groupId: number | null = null, kind: TagKind = 'text'): Promise<Tag> {
      const wanted = name.trim().toLowerCase();
      const known = state.tags.find((tag) => tag.name.toLowerCase() === wanted);
      if (known) return known;
      const tag = await createTag(name, groupId, kind);
      if (!state.tags.some((other) => other.id === tag.id)) publish({ tags: [...state.tags, tag].sort(byName) });
      return tag;
    },

    async editTag(tag: Tag): Promise<void> {
      await updateTag(tag);
      if (tag.kind !== 'number') {
        publish({ tags: state.tags.map((other) => (other.id === tag.id ? tag : other)) });
        return;
      }
      await migrateNumberTags();
      const [tags, trade, day] = await Promise.all([listTags(), loadNotes('trade'), loadNotes('day')]);
      publish({ tags, notes: { trade, day } });
    },

    async removeTag(id: number): Promise<void> {
      await deleteTag(id);
      const without = (notes: ReadonlyMap<string, Note>) => {
        const next = new Map<string, Note>();
        for (const [ref, note] of notes) {
          if (!note.tagIds.includes(id)) {
            next.set(ref, note);
            continue;
          }
          const tagValues = { ...note.tagValues };
          delete tagValues[id];
          next.set(ref, { ...note, tagIds: note.tagIds.filter((tagId) => tagId !== id), tagValues });
        }
        return next;
      };
      publish({
        tags: state.tags.filter((tag) => tag.id !== id),
        notes: { trade: without(state.notes.trade), day: without(state.notes.day) },
      });
    },

    async addGroup(name: string, scope: GroupScope = 'both'): Promise<TagGroup> {
      const group = await createTagGroup(name, scope);
      if (!state.groups.some((other) => other.id === group.id)) publish({ groups: [...state.groups, group] });
      return group;
    },

    async renameGroup(group: TagGroup): Promise<void> {
      await updateTagGroup(group);
      publish({ groups: state.groups.map((other) => (other.id === group.id ? group : other)) });
    },

    async moveGroup(id: number, step: -1 | 1): Promise<void> {
      const groups = [...state.groups];
      const from = groups.findIndex((group) => group.id === id);
      const to = from + step;
      if (from < 0 || to < 0 || to >= groups.length) return;
      [groups[from], groups[to]] = [groups[to]!, groups[from]!];
      publish({ groups });
      await reorderTagGroups(groups.map((group) => group.id));
    },

    async removeGroup(id: number): Promise<void> {
      await deleteTagGroup(id);
      publish({
        groups: state.groups.filter((group) => group.id !== id),
        tags: state.tags.map((tag) => (tag.group_id === id ? { ...tag, group_id: null } : tag)),
      });
    },

    /** Saves the files one after another; a file that fails is reported and the rest still saved. */
    async addPhotos(scope: NoteScope, ref: string, files: Blob[], title: string): Promise<void> {
      const key = normalizeRef(scope, ref);
      for (const file of files) {
        try {
          const photo = await addGalleryPhoto(scope, key, file, title);
          withPhotos(scope, key, (list) => [...list, photo]);
        } catch (error) {
          reportFailure(failureTitles.photo, error);
        }
      }
    },

    setPhotoTitle(scope: NoteScope, ref: string, id: string, title: string): Promise<void> {
      withPhotos(scope, normalizeRef(scope, ref), (list) =>
        list.map((photo) => (photo.id === id ? { ...photo, title } : photo)),
      );
      return updatePhotoTitle(id, title);
    },

    deletePhoto(scope: NoteScope, ref: string, id: string): Promise<void> {
      withPhotos(scope, normalizeRef(scope, ref), (list) => list.filter((photo) => photo.id !== id));
      return hidePhoto(id);
    },

    /** `value` with `ideal_pnl` sets the mistake; null clears it. */
    async setMistake(mistake: Mistake, value: { ideal_pnl?: number | null } | null): Promise<void> {
      const stored: Mistake = {
        ...mistake,
        trade: mistake.trade == null ? null : normalizeRef('trade', mistake.trade),
        ideal_pnl: value?.ideal_pnl ?? null,
      };
      const mistakes = new Map(state.mistakes);
      if (value) mistakes.set(mistakeKey(stored), stored);
      else mistakes.delete(mistakeKey(stored));
      publish({ mistakes });
      await (value ? saveMistake(stored) : deleteMistake(stored)).catch((error) =>
        reportFailure(failureTitles.mistake, error),
      );
    },
  };

  return {
    getState: () => state,

    subscribe: listeners.subscribe,

    operations,

    /** Prepares the folder, repairs older data and loads everything, once; `loaded` is true at the end in every case. */
    async start(): Promise<void> {
      if (started) return;
      started = true;
      try {
        await initAttachments();
        await migrateApiKey().catch(() => undefined);
        await migrateTradeRefs();
        await migrateNumberTags();
        const [tags, tradeNotes, dayNotes, mistakes, groups, tradePhotos, dayPhotos] = await Promise.all([
          listTags(),
          loadNotes('trade'),
          loadNotes('day'),
          loadMistakes(),
          listTagGroups(),
          loadGalleryPhotos('trade'),
          loadGalleryPhotos('day'),
        ]);
        publish({ tags, groups, photos: { trade: tradePhotos, day: dayPhotos } });
        await ensureTodayNote(dayNotes).catch(() => undefined);
        publish({ notes: { trade: tradeNotes, day: dayNotes } });
        notesLoaded = true;
        publish({ mistakes });
      } catch (error) {
        reportFailure(failureTitles.load, error);
      } finally {
        publish({ loaded: true });
      }
    },

    /** Today's day note after the start (focus, timer); failures wait for the next trigger. */
    async ensureToday(now?: Date): Promise<void> {
      if (!state.loaded || !notesLoaded || todayUnderWay) return;
      todayUnderWay = true;
      try {
        await ensureTodayNote(new Map(state.notes.day), withNote, now);
      } catch {
        // The day stays without a note until the next trigger.
      } finally {
        todayUnderWay = false;
      }
    },
  };
}

export type JournalStore = ReturnType<typeof createJournalStore>;
export type JournalOperations = JournalStore['operations'];
