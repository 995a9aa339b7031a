import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Db } from '../db/db';
import { openNodeDb } from '../../testing/testHost';
import {
  createPage,
  deleteNotebook,
  deletePage,
  listNotebooks,
  listPages,
  loadPage,
  reorderNotebooks,
  saveNotebook,
  updatePage,
  type Notebook,
} from './notebookStore';

let db: Db;
beforeEach(async () => {
  ({ db } = await openNodeDb());
});
afterEach(() => vi.useRealTimers());

const notebook = (id: string, created_at: number): Notebook => ({
  id,
  name: `Libreta ${id}`,
  color: '#C9A84C',
  created_at,
});
const ids = async () => (await listNotebooks()).map((each) => each.id);
const positions = () =>
  db.select<{ id: string; position: number | null }>('SELECT id, position FROM notebooks ORDER BY id');
const at = (time: number) => vi.useFakeTimers({ now: time, toFake: ['Date'] });

describe('notebooks', () => {
  it('lists nothing on a fresh database', async () => {
    expect(await listNotebooks()).toEqual([]);
  });

  it('lists in order of creation, then in the stored order, with later notebooks last', async () => {
    for (const [id, time] of [
      ['a', 1],
      ['b', 2],
      ['c', 3],
    ] as const)
      await saveNotebook(notebook(id, time));
    expect(await ids()).toEqual(['a', 'b', 'c']);

    await reorderNotebooks(['c', 'a', 'b']);
    expect(await ids()).toEqual(['c', 'a', 'b']);
    expect(await positions()).toEqual([
      { id: 'a', position: 2 },
      { id: 'b', position: 3 },
      { id: 'c', position: 1 },
    ]);

    await saveNotebook(notebook('d', 0));
    expect(await ids()).toEqual(['c', 'a', 'b', 'd']);
  });

  it('saving an existing notebook changes only its name and colour', async () => {
    await saveNotebook(notebook('a', 10));
    await saveNotebook(notebook('b', 20));
    await reorderNotebooks(['b', 'a']);
    await saveNotebook({ id: 'a', name: 'Ideas', color: '#5B9BD5', created_at: 999 });

    expect(await listNotebooks()).toEqual([
      notebook('b', 20),
      { id: 'a', name: 'Ideas', color: '#5B9BD5', created_at: 10 },
    ]);
  });

  it('deleting a notebook removes its pages but no other notebook’s, and keeps their pictures', async () => {
    await saveNotebook(notebook('a', 1));
    await saveNotebook(notebook('b', 2));
    await createPage('a');
    await createPage('a');
    const kept = await createPage('b');
    await db.execute(
      "INSERT INTO attachments (id, scope, ref, file, created_at) VALUES ('x', 'notebook', 'p', 'x.png', 1)",
    );

    await deleteNotebook('a');
    expect(await ids()).toEqual(['b']);
    expect((await listPages()).map((page) => page.id)).toEqual([kept.id]);
    expect(await db.select('SELECT id FROM attachments')).toEqual([{ id: 'x' }]);

    await deleteNotebook('b');
    await deleteNotebook('missing');
    expect(await listNotebooks()).toEqual([]);
  });

  it('the database refuses to delete a notebook that still has pages', async () => {
    await saveNotebook(notebook('a', 1));
    await createPage('a');
    await expect(db.execute("DELETE FROM notebooks WHERE id = 'a'")).rejects.toThrow(/FOREIGN KEY/);
  });
});

describe('pages', () => {
  beforeEach(async () => {
    await saveNotebook(notebook('a', 1));
    await saveNotebook(notebook('b', 2));
  });

  it('a new page is untitled, empty, and created and updated at the same time', async () => {
    at(5000);
    const page = await createPage('a');
    expect(page).toMatchObject({ notebook_id: 'a', title: '', content: null, updated_at: 5000 });
    expect(page.id).toMatch(/^[0-9a-f-]{36}$/);
    expect(await db.select('SELECT created_at, updated_at FROM notebook_pages')).toEqual([
      { created_at: 5000, updated_at: 5000 },
    ]);
    expect(await loadPage(page.id)).toEqual(page);
  });

  it('lists the pages of every notebook, newest first, without their documents', async () => {
    at(1000);
    const first = await createPage('a');
    at(2000);
    const second = await createPage('b');
    at(3000);
    await updatePage(first.id, { content: '{"type":"doc"}' });

    expect(await listPages()).toEqual([
      { id: first.id, notebook_id: 'a', title: '', updated_at: 3000 },
      { id: second.id, notebook_id: 'b', title: '', updated_at: 2000 },
    ]);
  });

  it('title and content stamp the update time; a move does not, yet still answers the time', async () => {
    at(1000);
    const page = await createPage('a');
    at(2000);
    expect(await updatePage(page.id, { title: 'Plan' })).toBe(2000);
    expect(await loadPage(page.id)).toMatchObject({ title: 'Plan', content: null, updated_at: 2000 });
    at(3000);
    expect(await updatePage(page.id, { content: '{"type":"doc","content":[]}' })).toBe(3000);
    at(4000);
    expect(await updatePage(page.id, { notebook_id: 'b' })).toBe(4000);
    expect(await loadPage(page.id)).toEqual({
      id: page.id,
      notebook_id: 'b',
      title: 'Plan',
      content: '{"type":"doc","content":[]}',
      updated_at: 3000,
    });
  });

  it('a page cannot be created in or moved to a missing notebook', async () => {
    const page = await createPage('a');
    await expect(createPage('missing')).rejects.toThrow(/FOREIGN KEY/);
    await expect(updatePage(page.id, { notebook_id: 'missing' })).rejects.toThrow(/FOREIGN KEY/);
    expect((await loadPage(page.id))?.notebook_id).toBe('a');
    expect(await listPages()).toHaveLength(1);
  });

  it('an id without a row loads as null, and updates and deletes of it change nothing', async () => {
    const page = await createPage('a');
    expect(await loadPage('missing')).toBeNull();
    await updatePage('missing', { title: 'x', content: 'y' });
    await deletePage('missing');
    expect(await listPages()).toEqual([{ id: page.id, notebook_id: 'a', title: '', updated_at: page.updated_at }]);

    await deletePage(page.id);
    expect(await listPages()).toEqual([]);
  });
});
