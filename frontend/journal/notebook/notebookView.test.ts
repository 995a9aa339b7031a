import { describe, expect, it } from 'vitest';
import type { Notebook, PageSummary } from '../../data/notebook/notebookStore';
import {
  currentNotebookId,
  deleteNotebookQuestion,
  deletePageQuestion,
  pageDate,
  searchTermOf,
  sortPages,
  swapped,
  visiblePages,
} from './notebookView';

const notebooks: Notebook[] = [
  { id: 'a', name: 'General', color: '#C9A84C', created_at: 1 },
  { id: 'b', name: 'Ideas', color: '#5B9BD5', created_at: 2 },
];
const page = (id: string, notebook_id: string, title: string, updated_at: number): PageSummary => ({
  id,
  notebook_id,
  title,
  updated_at,
});
const pages = [
  page('1', 'a', 'Plan de Marzo', 30),
  page('2', 'b', 'marzo: errores', 20),
  page('3', 'b', '', 10),
  page('4', 'a', 'Abril', 5),
];
const ids = (list: PageSummary[]) => list.map((each) => each.id);

describe('the notebook view', () => {
  it.each([
    ['a listed selection', 'b', 'b'],
    ['a selection of a deleted notebook', 'gone', 'a'],
    ['no selection', null, 'a'],
  ])('current notebook for %s', (_, selected, expected) => {
    expect(currentNotebookId(notebooks, selected)).toBe(expected);
  });

  it('has no current notebook without notebooks', () => {
    expect(currentNotebookId([], 'a')).toBeNull();
  });

  it.each([
    ['no search shows the current notebook', '', 'b', ['2', '3']],
    ['spaces and case do not matter, every notebook is searched', '  MARZO ', 'b', ['1', '2']],
    ['"sin" finds the untitled pages', 'sin', 'a', ['3']],
    ['nothing matching', 'julio', 'a', []],
  ])('%s', (_, text, current, expected) => {
    expect(ids(visiblePages(pages, searchTermOf(text), current))).toEqual(expected);
  });

  it('sorts newest first and keeps equal times in their order', () => {
    const list = [page('x', 'a', '', 1), page('y', 'a', '', 5), page('z', 'a', '', 5)];
    expect(ids(sortPages(list))).toEqual(['y', 'z', 'x']);
  });

  it.each([
    [1, -1, ['b', 'a', 'c']],
    [1, 1, ['a', 'c', 'b']],
    [0, -1, ['a', 'b', 'c']],
    [2, 1, ['a', 'b', 'c']],
  ] as const)('moves item %i by %i', (index, step, expected) => {
    expect(swapped(['a', 'b', 'c'], index, step)).toEqual(expected);
  });

  it('writes dates and questions in Spanish', () => {
    expect(pageDate(new Date(2025, 2, 5, 18).getTime())).toBe('5 mar 2025');
    expect(deletePageQuestion('')).toBe('¿Eliminar "Sin título"? No se puede deshacer.');
    expect(deleteNotebookQuestion('Ideas', 3)).toBe('¿Eliminar "Ideas" y sus 3 páginas? No se puede deshacer.');
    expect(deleteNotebookQuestion('Ideas', 0)).toBe('¿Eliminar la libreta "Ideas"?');
  });
});
