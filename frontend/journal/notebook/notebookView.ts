// What the notebook view derives from its lists: the current notebook, the visible pages, the order, the texts.
import dayjs from 'dayjs';
import 'dayjs/locale/es';
import type { Notebook, PageSummary } from '../../data/notebook/notebookStore';

export const notebookColors = ['#C9A84C', '#5B9BD5', '#4CAF78', '#E09A3A', '#B044C8', '#D9534F', '#8A8F98'];

export const UNTITLED = 'Sin título';

/** The selected notebook while it is listed, else the first one; null only for an empty list. */
export function currentNotebookId(notebooks: Notebook[], selected: string | null): string | null {
  if (notebooks.some((notebook) => notebook.id === selected)) return selected;
  return notebooks[0]?.id ?? null;
}

export const searchTermOf = (text: string) => text.trim().toLowerCase();

/** With a term, matching titles of every notebook (an untitled page reads "sin título"); else the current notebook's. */
export function visiblePages(pages: PageSummary[], term: string, current: string | null): PageSummary[] {
  if (term === '') return pages.filter((page) => page.notebook_id === current);
  return pages.filter((page) => (page.title || UNTITLED).toLowerCase().includes(term));
}

/** Newest update first; equal times keep their order. */
export const sortPages = (pages: PageSummary[]) => [...pages].sort((a, b) => b.updated_at - a.updated_at);

/** The list with the item at `index` traded with its neighbour `step` away; the same list at either end. */
export function swapped<T>(list: T[], index: number, step: -1 | 1): T[] {
  const other = index + step;
  if (other < 0 || other >= list.length) return list;
  const next = [...list];
  [next[index], next[other]] = [next[other]!, next[index]!];
  return next;
}

export const pageDate = (time: number) => dayjs(time).locale('es').format('D MMM YYYY');

export const deletePageQuestion = (title: string) => `¿Eliminar "${title || UNTITLED}"? No se puede deshacer.`;

export function deleteNotebookQuestion(name: string, pageCount: number): string {
  return pageCount > 0
    ? `¿Eliminar "${name}" y sus ${pageCount} páginas? No se puede deshacer.`
    : `¿Eliminar la libreta "${name}"?`;
}
