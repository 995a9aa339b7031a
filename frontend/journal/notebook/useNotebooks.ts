// The notebook view's lists and actions. The lists change first and are stored afterwards (opening and creating
// a page excepted, which wait for the store); a failed store shows a red notification and the list stays changed.
import { itemAt } from '../../data/list/itemAt';
import { useEffect, useState } from 'react';
import { prefNames } from '../../data/db/keys';
import { usePref } from '../../data/db/prefStore';
import * as store from '../../data/notebook/notebookStore';
import type { Notebook, NotebookPage, PageSummary } from '../../data/notebook/notebookStore';
import { showFailure, showRefusal } from './notify';
import {
  currentNotebookId,
  deleteNotebookQuestion,
  deletePageQuestion,
  notebookColors,
  sortPages,
  swapped,
} from './notebookView';

const summaryOf = ({ content: _content, ...summary }: NotebookPage): PageSummary => summary;

let loadingNotebooks: Promise<Notebook[]> | undefined;

/** The stored notebooks, or a new "General" on first use; overlapping loads share one, so it is made once. */
function notebooksOrFirst(): Promise<Notebook[]> {
  loadingNotebooks ??= (async () => {
    const list = await store.listNotebooks();
    if (list.length > 0) return list;
    const first = {
      id: crypto.randomUUID(),
      name: 'General',
      color: itemAt(notebookColors, 0),
      created_at: Date.now(),
    };
    await store.saveNotebook(first);
    return [first];
  })().finally(() => {
    loadingNotebooks = undefined;
  });
  return loadingNotebooks;
}

export function useNotebooks() {
  const [notebooks, setNotebooks] = useState<Notebook[] | null>(null);
  const [pages, setPages] = useState<PageSummary[]>([]);
  const [selected, setSelected] = usePref(prefNames.notebookSelected);
  const [openPage, setOpenPage] = useState<NotebookPage | null>(null);
  const [search, setSearch] = useState('');

  useEffect(() => {
    let shown = true;
    void (async () => {
      try {
        const list = await notebooksOrFirst();
        if (!shown) return;
        setNotebooks(list);
        const stored = await store.listPages();
        if (shown) setPages(stored);
      } catch (error) {
        if (shown) showFailure('No se pudo cargar el notebook', error);
      }
    })();
    return () => {
      shown = false;
    };
  }, []);

  const current = currentNotebookId(notebooks ?? [], selected);
  const patchEntry = (id: string, change: Partial<PageSummary>) =>
    setPages((list) => sortPages(list.map((entry) => (entry.id === id ? { ...entry, ...change } : entry))));
  const patchOpen = (id: string, change: Partial<NotebookPage>) =>
    setOpenPage((page) => (page?.id === id ? { ...page, ...change } : page));
  /** The store's time of the write, or now when it failed (and was reported). */
  const writePage = (id: string, change: store.PageChange, failure: string) =>
    store.updatePage(id, change).catch((error: unknown) => {
      showFailure(failure, error);
      return Date.now();
    });

  return {
    notebooks,
    pages,
    current,
    openPage,
    search,
    setSearch,

    async open(id: string) {
      try {
        setOpenPage(await store.loadPage(id));
      } catch (error) {
        showFailure('No se pudo abrir la página', error);
      }
    },

    async create() {
      if (!current) return;
      try {
        const page = await store.createPage(current);
        setPages((list) => [summaryOf(page), ...list]);
        setOpenPage(page);
        setSearch('');
      } catch (error) {
        showFailure('No se pudo crear la página', error);
      }
    },

    async saveTitle(page: NotebookPage, text: string) {
      const title = text.trim();
      if (title === page.title) return;
      patchOpen(page.id, { title });
      const time = await writePage(page.id, { title }, 'No se ha guardado el título');
      patchEntry(page.id, { title, updated_at: time });
    },

    async saveContent(id: string, content: string) {
      const time = await writePage(id, { content }, 'No se ha guardado la página');
      patchEntry(id, { updated_at: time });
      patchOpen(id, { content });
    },

    async move(page: NotebookPage, notebookId: string) {
      patchOpen(page.id, { notebook_id: notebookId });
      setPages((list) => list.map((entry) => (entry.id === page.id ? { ...entry, notebook_id: notebookId } : entry)));
      await writePage(page.id, { notebook_id: notebookId }, 'No se pudo mover');
    },

    async remove(page: PageSummary) {
      if (!window.confirm(deletePageQuestion(page.title))) return;
      setPages((list) => list.filter((entry) => entry.id !== page.id));
      setOpenPage((shown) => (shown?.id === page.id ? null : shown));
      await store.deletePage(page.id).catch((error: unknown) => showFailure('No se pudo eliminar', error));
    },

    choose(id: string) {
      setSelected(id);
      setSearch('');
    },

    async saveNotebook(initial: Notebook | undefined, name: string, color: string) {
      const notebook = initial
        ? { ...initial, name, color }
        : { id: crypto.randomUUID(), name, color, created_at: Date.now() };
      setNotebooks((list) => {
        const rest = list ?? [];
        return rest.some((each) => each.id === notebook.id)
          ? rest.map((each) => (each.id === notebook.id ? notebook : each))
          : [...rest, notebook];
      });
      setSelected(notebook.id);
      await store.saveNotebook(notebook).catch((error: unknown) => showFailure('No se pudo guardar la libreta', error));
    },

    async removeNotebook(notebook: Notebook) {
      if ((notebooks?.length ?? 0) <= 1) {
        showRefusal('Necesitas al menos una libreta', 'Crea otra antes de eliminar esta.');
        return;
      }
      const count = pages.filter((page) => page.notebook_id === notebook.id).length;
      if (!window.confirm(deleteNotebookQuestion(notebook.name, count))) return;
      setNotebooks((list) => (list ?? []).filter((each) => each.id !== notebook.id));
      setPages((list) => list.filter((page) => page.notebook_id !== notebook.id));
      setOpenPage((shown) => (shown?.notebook_id === notebook.id ? null : shown));
      await store
        .deleteNotebook(notebook.id)
        .catch((error: unknown) => showFailure('No se pudo eliminar la libreta', error));
    },

    async reorder(index: number, step: -1 | 1) {
      const list = notebooks ?? [];
      const next = swapped(list, index, step);
      if (next === list) return;
      setNotebooks(next);
      await store
        .reorderNotebooks(next.map((notebook) => notebook.id))
        .catch((error: unknown) => showFailure('No se pudo guardar el orden', error));
    },
  };
}

export type NotebooksState = ReturnType<typeof useNotebooks>;
