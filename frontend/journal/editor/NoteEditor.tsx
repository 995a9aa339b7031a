// The rich-text editor of one day or trade note: opens the stored document, hands it back 600 ms after the last
// change, and at once when it closes or moves to another note with a save pending.
import { RichTextEditor } from '@mantine/tiptap';
import { useEditor } from '@tiptap/react';
import { useEffect, useLayoutEffect, useRef, useState } from 'react';
import { saveAttachment } from '../../data/journal/attachments';
import type { NoteScope } from '../../data/journal/types';
import { getHost } from '../../host/host';
import { DictationGroup } from '../dictation/DictationGroup';
import { embedPictures } from './embedPictures';
import { openNoteDoc, storedNoteJson } from './noteDoc';
import { noteExtensions } from './noteExtensions';
import { PictureDrops } from './pictureDrops';
import { createSaveQueue } from './saveQueue';

export const SAVE_DELAY_MS = 600;

export interface NoteEditorProps {
  scope: NoteScope;
  /** The trade id or the day; a new value opens a new editor. */
  refId: string;
  /** The stored content, read only when the editor opens for `refId`. */
  content: string | null;
  onSave: (json: string) => void;
  placeholder?: string;
  /** When given, takes every picture pasted or dropped instead of embedding it. */
  onImages?: (pictures: File[]) => void;
}

export function NoteEditor(props: NoteEditorProps) {
  // One editor per note: leaving a note unmounts its editor, which performs the save still pending for it.
  return <OneNoteEditor key={props.refId} {...props} />;
}

function OneNoteEditor({ scope, refId, content, onSave, placeholder = 'Escribe aquí…', onImages }: NoteEditorProps) {
  const latest = useRef({ onSave, onImages });
  useLayoutEffect(() => {
    latest.current = { onSave, onImages };
  });
  const [queue] = useState(() => createSaveQueue(SAVE_DELAY_MS));

  const editor = useEditor({
    extensions: [
      ...noteExtensions(placeholder),
      PictureDrops.configure({
        take: (editor, pictures, at) => {
          const { onImages: take } = latest.current;
          if (take) take(pictures);
          else void embedPictures(editor, pictures, at, (picture) => saveAttachment(scope, refId, picture));
        },
      }),
    ],
    content: openNoteDoc(content),
    onUpdate: ({ editor: changed }) => queue.schedule(() => latest.current.onSave(storedNoteJson(changed.getJSON()))),
  });

  useEffect(() => () => queue.flush(), [queue]);

  return (
    <RichTextEditor editor={editor} variant="subtle" styles={{ content: { minHeight: 200 } }}>
      <RichTextEditor.Toolbar sticky stickyOffset={0}>
        <RichTextEditor.ControlsGroup>
          <RichTextEditor.Bold />
          <RichTextEditor.Italic />
          <RichTextEditor.Underline />
          <RichTextEditor.Strikethrough />
          <RichTextEditor.Highlight />
        </RichTextEditor.ControlsGroup>
        <RichTextEditor.ControlsGroup>
          <RichTextEditor.H2 />
          <RichTextEditor.H3 />
        </RichTextEditor.ControlsGroup>
        <RichTextEditor.ControlsGroup>
          <RichTextEditor.BulletList />
          <RichTextEditor.OrderedList />
          <RichTextEditor.TaskList />
          <RichTextEditor.Blockquote />
          <RichTextEditor.Hr />
        </RichTextEditor.ControlsGroup>
        {getHost().capabilities.desktop && <DictationGroup editor={editor} scope={scope} refId={refId} />}
        <RichTextEditor.ControlsGroup>
          <RichTextEditor.Undo />
          <RichTextEditor.Redo />
        </RichTextEditor.ControlsGroup>
      </RichTextEditor.Toolbar>
      <RichTextEditor.Content />
    </RichTextEditor>
  );
}
