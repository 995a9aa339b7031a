import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Db } from '../db/db';
import { openNodeDb, type NodeHost } from '../../testing/testHost';
import { appData, freshAppData } from '../../testing/fixtures/appData';
import { createJournalStore, failureTitles, type JournalStore } from './journalStore';
import { noteLookup, photoLookup } from './lookups';
import { migrateApiKey } from './migrateApiKey';
import { createTag } from './tags';
import { createTagGroup } from './tagGroups';
import { ensureTodayNote } from './todayNote';
import type { NoteScope } from './types';

const secrets = { stored: new Map<string, string>(), refuse: false };
/** The credential store of the Node host in place, refusing every secret while `secrets.refuse`. */
function watchSecrets(host: NodeHost) {
  host.commands.secretSet = async (name, value) => {
    if (secrets.refuse) throw 'Element not found. (0x80070490)';
    secrets.stored.set(name, value ?? '');
  };
}

const MONDAY = new Date(2024, 2, 4, 9, 30);
const SATURDAY = new Date(2024, 2, 9, 9, 30);

let db: Db;
let host: NodeHost;
let failures: Array<[string, unknown]>;
let store: JournalStore;
const getNote = (scope: NoteScope, ref: string) => noteLookup(store.getState().notes)(scope, ref);
beforeEach(async () => {
  ({ db, host } = await openNodeDb());
  watchSecrets(host);
  freshAppData();
  secrets.stored.clear();
  secrets.refuse = false;
  failures = [];
  store = createJournalStore((title, error) => failures.push([title, error]));
});
afterEach(() => vi.useRealTimers());

const dayNotes = () => db.select<{ ref: string }>("SELECT ref FROM notes WHERE scope = 'day' ORDER BY ref");
const setLegacyKey = (json: string) => db.execute("INSERT INTO settings (key, value) VALUES ('ai.apiKey', $1)", [json]);
const legacyRows = () => db.select("SELECT value FROM settings WHERE key = 'ai.apiKey'");

describe('start', () => {
  it('repairs older rows, loads everything and creates the day note of a weekday', async () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(MONDAY);
    const group = await createTagGroup('ATR');
    const tag = await createTag('35', group.id, 'number');
    await db.execute("INSERT INTO notes VALUES ('trade', 'rithmic/apex|MNQ|1', NULL, 3, 5)");
    await db.execute("INSERT INTO note_tags VALUES ('trade', 'rithmic/apex|MNQ|1', $1, NULL)", [tag.id]);
    await db.execute("INSERT INTO trade_mistakes VALUES ('apex|MNQ|1', '2024-03-01', 'rithmic/apex', 50)");
    await setLegacyKey('"sk-123"');

    await store.start();

    const state = store.getState();
    expect(state.loaded).toBe(true);
    expect(failures).toEqual([]);
    expect(state.tags.map((t) => t.name)).toEqual(['ATR']);
    expect(state.groups).toEqual([group]);
    expect(state.notes.trade.get('apex|MNQ|1')).toMatchObject({
      rating: 3,
      tagIds: [tag.id],
      tagValues: { [tag.id]: 35 },
    });
    expect(state.notes.day.get('2024-03-04')).toMatchObject({ content: null, updated_at: MONDAY.getTime() });
    expect([...state.mistakes.keys()]).toEqual(['trade|apex|MNQ|1']);
    expect(await dayNotes()).toEqual([{ ref: '2024-03-04' }]);
    expect(secrets.stored).toEqual(new Map([['anthropic-api-key', 'sk-123']]));
    expect(await legacyRows()).toEqual([]);
  });

  it('reports a failed load once and still ends loaded', async () => {
    // A file where the app data folder should be: the attachments folder cannot be made.
    const file = join(appData.dir, 'file');
    writeFileSync(file, '');
    host.folders.AppData = file;
    await store.start();
    expect(store.getState().loaded).toBe(true);
    expect(failures.map(([title]) => title)).toEqual([failureTitles.load]);
  });

  it("leaves today's stored note alone on later triggers after a failed load", async () => {
    const tag = await createTag('FOMO');
    await db.execute("INSERT INTO notes VALUES ('day', '2024-03-04', '{\"type\":\"doc\"}', 4, 1)");
    await db.execute("INSERT INTO note_tags VALUES ('day', '2024-03-04', $1, NULL)", [tag.id]);
    const file = join(appData.dir, 'file');
    writeFileSync(file, '');
    host.folders.AppData = file;
    await store.start();

    await store.ensureToday(MONDAY);

    expect(await db.select("SELECT content, rating FROM notes WHERE scope = 'day'")).toEqual([
      { content: '{"type":"doc"}', rating: 4 },
    ]);
    expect(await db.select('SELECT tag_id FROM note_tags')).toEqual([{ tag_id: tag.id }]);
  });
});

describe('migrateApiKey', () => {
  it.each([
    ['moves a stored key and erases it', '"sk-1"', false, new Map([['anthropic-api-key', 'sk-1']]), []],
    ['erases an empty key without moving it', '""', false, new Map(), []],
    ['keeps the row when the credential store refuses', '"sk-1"', true, new Map(), [{ value: '"sk-1"' }]],
  ])('%s', async (_case, stored, refuse, inStore, rows) => {
    await setLegacyKey(stored);
    secrets.refuse = refuse;
    await migrateApiKey().catch(() => undefined);
    expect(secrets.stored).toEqual(inStore);
    expect(await legacyRows()).toEqual(rows);
  });

  it('keeps a stored text that is not JSON and never puts it in the error', async () => {
    await setLegacyKey('sk-ant-secret');
    const error = await migrateApiKey().then(
      () => null,
      (failure: unknown) => failure,
    );
    expect(String(error)).toMatch(/^Error: /);
    expect(String(error)).not.toContain('sk-ant-secret');
    expect(secrets.stored).toEqual(new Map());
    expect(await legacyRows()).toEqual([{ value: 'sk-ant-secret' }]);
  });
});

describe("today's day note", () => {
  it.each([
    ['a Saturday', SATURDAY, []],
    ['a Monday', MONDAY, ['2024-03-04']],
  ])('on %s creates %j', async (_case, now, created) => {
    const notes = new Map();
    const onCreated = vi.fn();
    await ensureTodayNote(notes, onCreated, now);
    await ensureTodayNote(notes, onCreated, now);
    expect([...notes.keys()]).toEqual(created);
    expect(onCreated).toHaveBeenCalledTimes(created.length);
    expect((await dayNotes()).map((row) => row.ref)).toEqual(created);
  });

  it('appears on a later trigger after a weekend start, once', async () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(SATURDAY);
    await store.start();
    expect(store.getState().notes.day.size).toBe(0);
    const monday = new Date(2024, 2, 11, 8, 0);
    await Promise.all([store.ensureToday(monday), store.ensureToday(monday)]);
    await store.ensureToday(monday);
    expect([...store.getState().notes.day.keys()]).toEqual(['2024-03-11']);
    expect(await dayNotes()).toEqual([{ ref: '2024-03-11' }]);
  });
});

describe('operations', () => {
  beforeEach(() => store.start());

  it('accumulates quick patches of one note and files a trade id under its reference', async () => {
    const { patchNote } = store.operations;
    await Promise.all([
      patchNote('trade', 'rithmic/apex|MNQ|1', { rating: 5 }),
      patchNote('trade', 'apex|MNQ|1', { content: '{"type":"doc"}' }),
    ]);
    expect(getNote('trade', 'rithmic/apex|MNQ|1')).toMatchObject({
      ref: 'apex|MNQ|1',
      rating: 5,
      content: '{"type":"doc"}',
    });
    expect(await db.select("SELECT ref, rating, content FROM notes WHERE scope = 'trade'")).toEqual([
      { ref: 'apex|MNQ|1', rating: 5, content: '{"type":"doc"}' },
    ]);
  });

  it('keeps a note whose save fails on screen and reports it', async () => {
    await store.operations.putNote({ ...getNote('day', '2024-03-01'), tagIds: [999] });
    expect(store.getState().notes.day.get('2024-03-01')?.tagIds).toEqual([999]);
    expect(failures).toEqual([[failureTitles.note, 'FOREIGN KEY constraint failed']]);
  });

  it('finds a known tag without the database and places a new one by name', async () => {
    const { ensureTag, editTag } = store.operations;
    const atr = await ensureTag('ATR');
    await ensureTag('breakout');
    await db.execute('DELETE FROM tags');
    expect(await ensureTag(' atr ')).toBe(atr);
    await editTag({ ...atr, name: 'Zeta' });
    expect(store.getState().tags.map((tag) => tag.name)).toEqual(['Zeta', 'breakout']);
    await ensureTag('Momentum');
    expect(store.getState().tags.map((tag) => tag.name)).toEqual(['breakout', 'Momentum', 'Zeta']);
  });

  it('removes a tag from the list and from every note', async () => {
    const { ensureTag, putNote, removeTag } = store.operations;
    const [a, b] = [await ensureTag('a'), await ensureTag('b', null, 'number')];
    await putNote({ ...getNote('day', '2024-03-01'), tagIds: [a.id, b.id], tagValues: { [b.id]: 2 } });
    await removeTag(b.id);
    expect(getNote('day', '2024-03-01')).toMatchObject({ tagIds: [a.id], tagValues: {} });
    expect(store.getState().tags).toEqual([a]);
  });

  it('moves groups within the list only and stores the new order', async () => {
    const { addGroup, moveGroup } = store.operations;
    const [a, b, c] = [await addGroup('a'), await addGroup('b'), await addGroup('c')];
    await moveGroup(a.id, -1);
    await moveGroup(c.id, 1);
    expect(store.getState().groups).toEqual([a, b, c]);
    await moveGroup(c.id, -1);
    expect(store.getState().groups).toEqual([a, c, b]);
    expect(await db.select('SELECT name FROM tag_groups ORDER BY position')).toEqual([
      { name: 'a' },
      { name: 'c' },
      { name: 'b' },
    ]);
  });

  it('removes a group and ungroups its tags in memory', async () => {
    const { addGroup, ensureTag, removeGroup } = store.operations;
    const group = await addGroup('Setups');
    const tag = await ensureTag('Breakout', group.id);
    await removeGroup(group.id);
    expect(store.getState().groups).toEqual([]);
    expect(store.getState().tags).toEqual([{ ...tag, group_id: null }]);
  });

  it('saves the photos that it can and reports each one that fails', async () => {
    appData.writes = 0;
    appData.failOnWrite = 2;
    const pictures = [1, 2, 3].map((n) => new Blob([new Uint8Array([n])], { type: 'image/png' }));
    await store.operations.addPhotos('trade', 'rithmic/apex|MNQ|1', pictures, 'Entrada');
    expect(photoLookup(store.getState().photos)('trade', 'apex|MNQ|1').map((photo) => photo.title)).toEqual([
      'Entrada',
      'Entrada',
    ]);
    expect(failures).toEqual([[failureTitles.photo, 'No space left on device (os error 28)']]);
  });

  it('sets and clears mistakes in memory at once and in the database', async () => {
    const { setMistake } = store.operations;
    const mistake = { day: '2024-03-01', account: 'rithmic/apex', trade: 'rithmic/apex|MNQ|1', ideal_pnl: null };
    await setMistake(mistake, { ideal_pnl: 80 });
    expect([...store.getState().mistakes.values()]).toEqual([{ ...mistake, trade: 'apex|MNQ|1', ideal_pnl: 80 }]);
    await setMistake({ ...mistake, trade: null }, {});
    expect(await db.select('SELECT ideal_pnl FROM day_mistakes')).toEqual([{ ideal_pnl: null }]);
    await setMistake(mistake, null);
    expect([...store.getState().mistakes.keys()]).toEqual(['2024-03-01|rithmic/apex']);
    expect(await db.select('SELECT * FROM trade_mistakes')).toEqual([]);
  });
});
