// @vitest-environment jsdom
import { MantineProvider } from '@mantine/core';
import { act, cleanup, render } from '@testing-library/react';
import type { Editor } from '@tiptap/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { setAttachmentsPath } from '../../data/journal/assetUrls';
import { embedPictures } from '../editor/embedPictures';
import { stubLayout } from '../../testing/jsdomLayout';
import { PageEditor } from './PageEditor';

const FILE = '0f8fad5b-d9cb-469f-a165-70867728950e.png';
const doc = (text: string) =>
  JSON.stringify({ type: 'doc', content: [{ type: 'paragraph', content: [{ type: 'text', text }] }] });
const textOf = (json: string) => JSON.stringify(JSON.parse(json).content);

function mount(pageId: string, content: string | null, onSave: (text: string) => void) {
  const view = render(
    <MantineProvider>
      <PageEditor pageId={pageId} content={content} onSave={onSave} />
    </MantineProvider>,
  );
  const editor = () => (view.container.querySelector('.ProseMirror') as HTMLElement & { editor: Editor }).editor;
  const show = (nextId: string, nextContent: string | null, nextSave: (text: string) => void) =>
    view.rerender(
      <MantineProvider>
        <PageEditor pageId={nextId} content={nextContent} onSave={nextSave} />
      </MantineProvider>,
    );
  return { view, editor, show };
}

beforeEach(() => {
  stubLayout();
  vi.useFakeTimers();
  setAttachmentsPath('/data/attachments');
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
  setAttachmentsPath(null);
});

describe('PageEditor pictures', () => {
  it('embeds the pictures of one drop at the cursor in their order, without a title', async () => {
    const lines = ['uno', 'dos'].map((text) => ({ type: 'paragraph', content: [{ type: 'text', text }] }));
    const { editor } = mount('a', JSON.stringify({ type: 'doc', content: lines }), () => undefined);
    act(() => editor().commands.setTextSelection(4));
    const pictures = ['a.png', 'b.png', 'c.png'].map((name) => new File(['x'], name, { type: 'image/png' }));
    const store = async (file: File) => `attachment:${file.name}`;
    await act(() => embedPictures(editor(), pictures, null, { store, failureTitle: '' }));
    const blocks = editor().state.doc.children.map((node) =>
      node.type.name === 'image' ? [String(node.attrs.src).slice(-5), node.attrs.title] : node.textContent,
    );
    expect(blocks).toEqual(['uno', ['a.png', null], ['b.png', null], ['c.png', null], 'dos']);
  });
});

describe('PageEditor autosave', () => {
  it('saves a burst of changes once, 800 ms after the last, and a cursor move not at all', () => {
    const saves: string[] = [];
    const { editor } = mount('a', doc('hola'), (text) => saves.push(text));

    act(() => editor().commands.setTextSelection(2));
    act(() => vi.advanceTimersByTime(2000));
    expect(saves).toEqual([]);

    act(() => editor().commands.insertContentAt(5, ' mundo'));
    act(() => vi.advanceTimersByTime(500));
    act(() => editor().commands.insertContentAt(11, '!'));
    act(() => vi.advanceTimersByTime(799));
    expect(saves).toEqual([]);
    act(() => vi.advanceTimersByTime(1));
    expect(saves.map(textOf)).toEqual([textOf(doc('hola mundo!'))]);
  });

  it('moving to another page saves the waiting change into the page left, and never writes the page opened', () => {
    const savesA: string[] = [];
    const savesB: string[] = [];
    const { editor, show } = mount('a', doc('uno'), (text) => savesA.push(text));
    act(() => editor().commands.insertContentAt(4, ' dos'));

    act(() => show('b', doc('otra'), (text) => savesB.push(text)));
    expect(savesA.map(textOf)).toEqual([textOf(doc('uno dos'))]);
    expect(editor().getText()).toBe('otra');
    act(() => vi.advanceTimersByTime(2000));
    expect(savesA).toHaveLength(1);
    expect(savesB).toEqual([]);
  });

  it('closing with a waiting save saves at once; closing without one saves nothing', () => {
    const saves: string[] = [];
    const first = mount('a', null, (text) => saves.push(text));
    first.view.unmount();
    expect(saves).toEqual([]);

    const second = mount('a', null, (text) => saves.push(text));
    act(() => second.editor().commands.insertContent('nota'));
    second.view.unmount();
    expect(saves.map(textOf)).toEqual([textOf(doc('nota'))]);
  });

  it('keeps pictures as attachments in storage and as asset addresses in the editor', () => {
    const saves: string[] = [];
    const stored = JSON.stringify({
      type: 'doc',
      content: [{ type: 'image', attrs: { src: `attachment:${FILE}`, alt: null, title: null, width: '50%' } }],
    });
    const { editor } = mount('a', stored, (text) => saves.push(text));
    const shown = editor().getJSON().content?.[0];
    expect(shown?.attrs?.src).toBe(`asset://localhost/${encodeURIComponent(`/data/attachments/${FILE}`)}`);

    act(() => editor().commands.setNodeSelection(0));
    act(() => editor().commands.updateAttributes('image', { width: null }));
    act(() => vi.advanceTimersByTime(800));
    const saved = JSON.parse(saves[0]!).content[0];
    expect(saved).toMatchObject({ type: 'image', attrs: { src: `attachment:${FILE}`, width: null } });
  });

  it('opens stored text that is not a document as a paragraph, and the next save keeps it', () => {
    const saves: string[] = [];
    const { editor } = mount('a', 'apunte suelto', (text) => saves.push(text));
    expect(editor().getText()).toBe('apunte suelto');
    act(() => editor().commands.insertContentAt(editor().state.doc.content.size - 1, ' y más'));
    act(() => vi.advanceTimersByTime(800));
    expect(saves).toEqual([doc('apunte suelto y más')]);
  });

  it('an emptied page saves one empty paragraph', () => {
    const saves: string[] = [];
    const { editor } = mount('a', doc('borrar'), (text) => saves.push(text));
    act(() => editor().commands.clearContent(true));
    act(() => vi.advanceTimersByTime(800));
    expect(JSON.parse(saves[0]!)).toEqual({ type: 'doc', content: [{ type: 'paragraph' }] });
  });
});
