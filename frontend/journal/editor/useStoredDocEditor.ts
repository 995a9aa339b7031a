// The editor of one stored document, a note or a notebook page: it opens the stored content, hands the document back
// `saveDelayMs` after the last change, and at once when it goes with a save still waiting. Its caller renders it under
// a key per document, so leaving a document unmounts its editor and performs the save still waiting for it.
import { useEditor, type Editor, type UseEditorOptions } from '@tiptap/react';
import './editorCore.css';
import { useEffect, useLayoutEffect, useRef, useState } from 'react';
import { createSaveQueue } from './saveQueue';
import { fitToSchema, openStoredDoc, storedDocJson } from './storedDoc';

const EMPTY_DOC = { type: 'doc', content: [{ type: 'paragraph' }] };

export interface StoredDocEditorOptions extends Omit<UseEditorOptions, 'content' | 'onUpdate'> {
  /** The stored content, read only when the editor opens. */
  content: string | null;
  /** Gets the document as JSON text in stored form; the function given last is the one called. */
  onSave: (json: string) => void;
  saveDelayMs: number;
}

export function useStoredDocEditor({ content, onSave, saveDelayMs, ...options }: StoredDocEditorOptions): Editor {
  const latestSave = useRef(onSave);
  useLayoutEffect(() => {
    latestSave.current = onSave;
  });
  const [queue] = useState(() => createSaveQueue(saveDelayMs));
  // An empty document opens as the one empty paragraph the editor would make of no content, without the HTML parse
  // it runs on an empty text.
  const [opened] = useState(() => openStoredDoc(content) ?? EMPTY_DOC);
  const unknownContent = useRef(false);

  const editor = useEditor({
    ...options,
    content: opened,
    // Its rules are in editorCore.css, which says why.
    injectCSS: false,
    // Content this editor's schema rejects opens empty; once the editor exists, it gets what of it can be shown.
    enableContentCheck: true,
    onContentError: () => {
      unknownContent.current = true;
    },
    onCreate: ({ editor: created }) => {
      if (unknownContent.current) {
        const fitted = fitToSchema(opened, created.schema);
        // Opening, not an edit: nothing to save and nothing to undo.
        created.chain().setMeta('addToHistory', false).setContent(fitted, { emitUpdate: false }).run();
      }
    },
    onUpdate: ({ editor: changed }) => queue.schedule(() => latestSave.current(storedDocJson(changed.getJSON()))),
  });

  keepCreatedNodeViews(editor);

  // Runs before the editor is torn down, so the document being left gets its waiting save.
  useEffect(() => () => queue.flush(), [queue]);
  return editor;
}

const kept = new WeakSet<Editor>();

/**
 * The editor's view is made with its node views; the editor's content component asks for them again when it first
 * mounts, and setting them again redraws the whole document and reads the page's selection, which lays out the
 * page in the middle of the commit that shows the editor. That first request is skipped while the view still has
 * the node views it was made with; after an unmount has taken them away they are made again as before.
 */
function keepCreatedNodeViews(editor: Editor) {
  if (kept.has(editor)) return;
  kept.add(editor);
  const created = editor.view.props.nodeViews;
  const createNodeViews = editor.createNodeViews.bind(editor);
  editor.createNodeViews = () => {
    if (editor.view.props.nodeViews !== created) createNodeViews();
  };
}
