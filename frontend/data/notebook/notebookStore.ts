// Notebooks and their pages in the journal database. No cache: every call reads or writes the tables.
import { getDb } from '../db/db';

export interface Notebook {
  id: string;
  name: string;
  color: string;
  created_at: number;
}

export interface NotebookPage {
  id: string;
  notebook_id: string;
  title: string;
  content: string | null;
  updated_at: number;
}

/** A page as the list carries it: everything but the document. */
export type PageSummary = Omit<NotebookPage, 'content'>;

export type PageChange = Partial<Pick<NotebookPage, 'title' | 'content' | 'notebook_id'>>;

/** Placed notebooks first by position; never-placed ones after them, oldest first. */
export async function listNotebooks(): Promise<Notebook[]> {
  const db = await getDb();
  return db.select<Notebook>(
    'SELECT id, name, color, created_at FROM notebooks ORDER BY COALESCE(position, 1000000), created_at',
  );
}

/** Inserts the notebook, or renames and recolours it; its creation time and position stay. */
export async function saveNotebook(notebook: Notebook): Promise<void> {
  const db = await getDb();
  await db.execute(
    'INSERT INTO notebooks (id, name, color, created_at) VALUES ($1, $2, $3, $4) ' +
      'ON CONFLICT(id) DO UPDATE SET name = excluded.name, color = excluded.color',
    [notebook.id, notebook.name, notebook.color, notebook.created_at],
  );
}

/** Gives every listed notebook its place 1..n in one statement. */
export async function reorderNotebooks(ids: string[]): Promise<void> {
  if (ids.length === 0) return;
  const rows = ids.map((_, index) => `($${index + 1}, ${index + 1})`).join(', ');
  const db = await getDb();
  await db.execute(
    `WITH placed(id, position) AS (VALUES ${rows}) ` +
      'UPDATE notebooks SET position = (SELECT position FROM placed WHERE placed.id = notebooks.id) ' +
      'WHERE id IN (SELECT id FROM placed)',
    ids,
  );
}

/** Pages first: the page-to-notebook reference has no delete action. */
export async function deleteNotebook(id: string): Promise<void> {
  const db = await getDb();
  await db.execute('DELETE FROM notebook_pages WHERE notebook_id = $1', [id]);
  await db.execute('DELETE FROM notebooks WHERE id = $1', [id]);
}

/** The pages of every notebook without their documents, newest update first. */
export async function listPages(): Promise<PageSummary[]> {
  const db = await getDb();
  return db.select<PageSummary>(
    'SELECT id, notebook_id, title, updated_at FROM notebook_pages ORDER BY updated_at DESC',
  );
}

export async function loadPage(id: string): Promise<NotebookPage | null> {
  const db = await getDb();
  const [row] = await db.select<NotebookPage>(
    'SELECT id, notebook_id, title, content, updated_at FROM notebook_pages WHERE id = $1',
    [id],
  );
  return row ?? null;
}

export async function createPage(notebookId: string): Promise<NotebookPage> {
  const page: NotebookPage = {
    id: crypto.randomUUID(),
    notebook_id: notebookId,
    title: '',
    content: null,
    updated_at: Date.now(),
  };
  const db = await getDb();
  await db.execute(
    'INSERT INTO notebook_pages (id, notebook_id, title, content, created_at, updated_at) VALUES ($1, $2, $3, $4, $5, $6)',
    [page.id, page.notebook_id, page.title, page.content, page.updated_at, page.updated_at],
  );
  return page;
}

/**
 * Writes each field the change carries. Title and content stamp `updated_at`; a move to another notebook does not.
 * Resolves to the time taken as now either way.
 */
export async function updatePage(id: string, change: PageChange): Promise<number> {
  const now = Date.now();
  const db = await getDb();
  if (change.title !== undefined) {
    await db.execute('UPDATE notebook_pages SET title = $1, updated_at = $2 WHERE id = $3', [change.title, now, id]);
  }
  if (change.content !== undefined) {
    await db.execute('UPDATE notebook_pages SET content = $1, updated_at = $2 WHERE id = $3', [
      change.content,
      now,
      id,
    ]);
  }
  if (change.notebook_id !== undefined) {
    await db.execute('UPDATE notebook_pages SET notebook_id = $1 WHERE id = $2', [change.notebook_id, id]);
  }
  return now;
}

export async function deletePage(id: string): Promise<void> {
  const db = await getDb();
  await db.execute('DELETE FROM notebook_pages WHERE id = $1', [id]);
}
