// @vitest-environment jsdom
import { notifications } from '@mantine/notifications';
import { act, cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import type { Editor } from '@tiptap/core';
import { File as NodeFile } from 'node:buffer';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { StrictMode, useState } from 'react';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { appData } from '../../testing/fixtures/appData';
import { freshJournalPerTest } from '../../testing/freshDb';
import { captureTitle } from '../gallery/photoFiles';
import { useJournal } from '../../data/journal/useJournal';
import { stubEditorLayout } from '../../testing/jsdomLayout';
import { Providers } from '../../testing/journalHarness';
import { embedPictures } from './embedPictures';
import { NoteEditor } from './NoteEditor';

const EMPTIED = '{"type":"doc","content":[{"type":"paragraph"}]}';
const FILE = '0b6c2f5e-8a1d-4c3e-9f70-1d2e3f4a5b6c.png';
const textPara = (text: string) => ({ type: 'paragraph', content: [{ type: 'text', text }] });
const textDoc = (text: string) => JSON.stringify({ type: 'doc', content: [textPara(text)] });

const journal = freshJournalPerTest();

beforeAll(stubEditorLayout);
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

/** A day's note as the journal page keeps it: stored through the provider, pictures to the day's gallery or not. */
function DayNote({ day, toGallery }: { day: string; toGallery: boolean }) {
  const { loaded, getNote, patchNote, addPhotos, getPhotos } = useJournal();
  if (!loaded) return <p>cargando</p>;
  return (
    <>
      <NoteEditor
        scope="day"
        refId={day}
        content={getNote('day', day).content}
        onSave={(content) => void patchNote('day', day, { content })}
        onImages={toGallery ? (pictures) => void addPhotos('day', day, pictures, captureTitle()) : undefined}
      />
      <p data-testid="gallery">
        {getPhotos('day', day)
          .map((photo) => photo.title)
          .join(' | ')}
      </p>
    </>
  );
}

function Switcher({ first, toGallery = false }: { first: string; toGallery?: boolean }) {
  const [day, setDay] = useState(first);
  const [open, setOpen] = useState(true);
  return (
    <Providers trades={[]}>
      <button onClick={() => setDay('2024-03-12')}>otro día</button>
      <button onClick={() => setOpen(false)}>cerrar</button>
      {open && <DayNote day={day} toGallery={toGallery} />}
    </Providers>
  );
}

const storeNote = (day: string, content: string) =>
  journal.db.execute("INSERT INTO notes (scope, ref, content, updated_at) VALUES ('day', $1, $2, 1)", [day, content]);
const storedNote = async (day: string) =>
  (
    await journal.db.select<{ content: string | null }>("SELECT content FROM notes WHERE scope = 'day' AND ref = $1", [
      day,
    ])
  )[0]?.content;

async function openEditor(first = '2024-03-11', toGallery = false): Promise<Editor> {
  render(<Switcher first={first} toGallery={toGallery} />);
  await waitFor(() => expect(document.querySelector('.ProseMirror')).not.toBeNull());
  return currentEditor();
}
const currentEditor = () => (document.querySelector('.ProseMirror') as HTMLElement & { editor: Editor }).editor;

// jsdom's files cannot be read; the web view's can, like node's.
const picture = (name: string) =>
  new NodeFile([new Uint8Array([137, 80, 78, 71])], name, { type: 'image/png' }) as unknown as File;
const paste = (files: File[]) =>
  fireEvent.paste(document.querySelector('.ProseMirror')!, {
    clipboardData: { files, types: ['Files'], getData: () => '' },
  });

const typeAtEnd = (editor: Editor, text: string) =>
  act(() => void editor.chain().focus('end').insertContent(text).run());
const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

describe('NoteEditor', () => {
  it('opens and closes without a style element coming or going (the web view would restyle the whole page)', async () => {
    const styles = () => [...document.querySelectorAll('style')];
    await openEditor();
    const open = styles();
    expect(document.querySelector('style[data-tiptap-style]')).toBeNull();
    fireEvent.click(screen.getByText('cerrar'));
    await waitFor(() => expect(document.querySelector('.ProseMirror')).toBeNull());
    expect(styles()).toEqual(open);
  });

  it('opens an empty note with the placeholder and saves nothing until something changes', async () => {
    await openEditor();
    expect(document.querySelector('[data-placeholder="Escribe aquí…"]')).not.toBeNull();
    await act(() => sleep(700));
    expect(await storedNote('2024-03-11')).toBeUndefined();
  });

  it('saves 600 ms after the last change, and an emptied note as one empty paragraph', async () => {
    await storeNote('2024-03-11', textDoc('viejo'));
    const editor = await openEditor();
    expect(editor.getText()).toBe('viejo');
    typeAtEnd(editor, ' plan');
    await act(() => sleep(300));
    typeAtEnd(editor, ' cumplido');
    await act(() => sleep(400));
    expect(await storedNote('2024-03-11')).toBe(textDoc('viejo'));
    await waitFor(async () => expect(await storedNote('2024-03-11')).toBe(textDoc('viejo plan cumplido')));

    act(() => editor.commands.clearContent(true));
    await waitFor(async () => expect(await storedNote('2024-03-11')).toBe(EMPTIED));
  });

  it('opens a note holding a node it does not know with all its words, so the next save keeps them', async () => {
    const callout = { type: 'callout', content: [textPara('salida tarde')] };
    await storeNote('2024-03-11', JSON.stringify({ type: 'doc', content: [textPara('plan'), callout] }));
    const editor = await openEditor();
    await waitFor(() => expect(editor.getText({ blockSeparator: '|' })).toBe('plan|salida tarde'));
    typeAtEnd(editor, ' otra vez');
    await waitFor(async () =>
      expect(await storedNote('2024-03-11')).toBe(
        JSON.stringify({ type: 'doc', content: [textPara('plan'), textPara('salida tarde otra vez')] }),
      ),
    );
    act(() => void editor.commands.undo());
    expect(editor.getText({ blockSeparator: '|' })).toBe('plan|salida tarde');
  });

  it('saves into the day being left when another day is chosen, and opens the other with its own text', async () => {
    await storeNote('2024-03-12', textDoc('martes'));
    const editor = await openEditor();
    act(() => editor.commands.insertContent('lunes'));
    await act(() => sleep(300));
    fireEvent.click(screen.getByText('otro día'));
    await waitFor(async () => expect(await storedNote('2024-03-11')).toBe(textDoc('lunes')));
    await waitFor(() => expect(currentEditor().getText()).toBe('martes'));
    await act(() => sleep(700));
    expect(await storedNote('2024-03-12')).toBe(textDoc('martes'));
  });

  // Strict mode mounts the editor's content twice, as a remount does: the task's checkbox must work after it.
  it('ticks a stored task from its checkbox and saves it ticked, after a remount too', async () => {
    const task = (checked: boolean) => ({ type: 'taskItem', attrs: { checked }, content: [textPara('stop fijo')] });
    const tasks = (checked: boolean) =>
      JSON.stringify({ type: 'doc', content: [{ type: 'taskList', content: [task(checked)] }] });
    await storeNote('2024-03-11', tasks(false));
    render(
      <StrictMode>
        <Switcher first="2024-03-11" />
      </StrictMode>,
    );
    await waitFor(() => expect(document.querySelector('.ProseMirror input[type=checkbox]')).not.toBeNull());
    fireEvent.click(document.querySelector('.ProseMirror input[type=checkbox]')!);
    await waitFor(async () => expect(await storedNote('2024-03-11')).toContain(tasks(true).slice(0, -3)));
  });

  it('saves at once when closed with a save pending', async () => {
    const editor = await openEditor();
    act(() => editor.commands.insertContent('cierre'));
    fireEvent.click(screen.getByText('cerrar'));
    await waitFor(async () => expect(await storedNote('2024-03-11')).toBe(textDoc('cierre')));
  });

  it('hands pasted pictures to the gallery and leaves the note unchanged', async () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date(2024, 2, 11, 14, 5));
    try {
      const editor = await openEditor('2024-03-11', true);
      paste([picture('a.png'), new File(['x'], 'n.txt', { type: 'text/plain' }), picture('b.png')]);
      await waitFor(() => expect(screen.getByTestId('gallery').textContent).toBe('Captura 14:05 | Captura 14:05'));
      expect(editor.isEmpty).toBe(true);
      await act(() => sleep(700));
      // The provider keeps an empty note for "today" (the faked date).
      expect(await storedNote('2024-03-11')).toBeNull();
    } finally {
      vi.useRealTimers();
    }
  });

  it('embeds pasted pictures without a gallery and stores them as attachments', async () => {
    await openEditor();
    paste([picture('a.png'), picture('b.png')]);
    await waitFor(() => expect(document.querySelectorAll('.ProseMirror img')).toHaveLength(2));
    const img = document.querySelector('.ProseMirror img')!;
    expect(img.getAttribute('src')).toMatch(/^asset:\/\/localhost\//);
    expect(img.getAttribute('title')).toMatch(/^Captura \d\d\/\d\d, \d\d:\d\d:\d\d$/);
    await waitFor(async () => expect(await storedNote('2024-03-11')).toMatch(/attachment:/));
    const sources = (await storedNote('2024-03-11'))!.match(/"src":"[^"]*"/g)!;
    expect(sources).toHaveLength(2);
    for (const source of sources) {
      const file = source.match(/^"src":"attachment:([0-9a-f-]{36}\.png)"$/)![1];
      expect(existsSync(join(appData.dir, 'attachments', file!))).toBe(true);
    }
    const rows = await journal.db.select<{ gallery: number; scope: string; ref: string }>(
      'SELECT gallery, scope, ref FROM attachments',
    );
    expect(rows).toEqual([
      { gallery: 0, scope: 'day', ref: '2024-03-11' },
      { gallery: 0, scope: 'day', ref: '2024-03-11' },
    ]);
  });

  it('reports a picture that cannot be stored and still embeds the next', async () => {
    const shown = vi.spyOn(notifications, 'show');
    await openEditor();
    appData.failOnWrite = 1;
    paste([picture('a.png'), picture('b.png')]);
    await waitFor(() => expect(document.querySelectorAll('.ProseMirror img')).toHaveLength(1));
    expect(shown).toHaveBeenCalledWith(
      expect.objectContaining({
        color: 'red',
        title: 'No se pudo guardar la captura',
        message: 'No space left on device (os error 28)',
      }),
    );
  });

  it('leaves a paste without pictures to the editor', async () => {
    const editor = await openEditor();
    const stays = paste([new File(['x'], 'n.txt', { type: 'text/plain' })]);
    expect(stays).toBe(true);
    expect(await journal.db.select('SELECT id FROM attachments')).toEqual([]);
    expect(editor.isEmpty).toBe(true);
  });

  it('opens a stored attachment picture and saves the same source back', async () => {
    const stored = JSON.stringify({
      type: 'doc',
      content: [
        { type: 'image', attrs: { src: `attachment:${FILE}`, alt: null, title: 'x', width: null, height: null } },
        { type: 'paragraph', content: [{ type: 'text', text: 'a' }] },
      ],
    });
    await storeNote('2024-03-11', stored);
    const editor = await openEditor();
    await waitFor(() =>
      expect(document.querySelector('.ProseMirror img')?.getAttribute('src')).toContain(encodeURIComponent(FILE)),
    );
    act(() => editor.commands.insertContentAt(editor.state.doc.content.size - 1, 'b'));
    await waitFor(async () => expect(await storedNote('2024-03-11')).toBe(stored.replace('"text":"a"', '"text":"ab"')));
  });

  it('embeds the pictures of one drop at the drop point in the order they were dropped, while the user types', async () => {
    await storeNote('2024-03-11', JSON.stringify({ type: 'doc', content: [textPara('uno'), textPara('dos')] }));
    const editor = await openEditor();
    const betweenParagraphs = editor.state.doc.child(0).nodeSize;
    const store = async (file: File) => {
      // The user types at the start while the files are written.
      act(() => void editor.chain().insertContentAt(1, '¡').run());
      return `attachment:${file.name}`;
    };
    await act(() =>
      embedPictures(editor, [picture('a.png'), picture('b.png'), picture('c.png')], betweenParagraphs, {
        store,
        failureTitle: '',
      }),
    );
    const blocks = editor.state.doc.children.map((node) =>
      node.type.name === 'image' ? String(node.attrs.src).slice(-5) : node.textContent,
    );
    expect(blocks).toEqual(['¡¡¡uno', 'a.png', 'b.png', 'c.png', 'dos']);
  });
});
