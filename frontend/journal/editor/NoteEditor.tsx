// The rich-text editor of one day or trade note: opens the stored document, hands it back 600 ms after the last
// change, and at once when it closes or moves to another note with a save pending.
import '@mantine/tiptap/styles.css';
import { RichTextEditor } from '@mantine/tiptap';
import { useLayoutEffect, useRef, useState } from 'react';
import { saveAttachment } from '../../data/journal/attachments';
import type { NoteScope } from '../../data/journal/types';
import { getHost } from '../../host/host';
import { DictationGroup } from '../dictation/DictationGroup';
import { embedPictures, type PictureEmbedding } from './embedPictures';
import { noteExtensions } from './noteExtensions';
import { PictureDrops } from './pictureDrops';
import { embeddedPictureTitle } from './pictureTitle';
import { HistoryGroup, ListControls, TextMarkControls } from './toolbarControls';
import { useStoredDocEditor } from './useStoredDocEditor';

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

/** Pictures embedded in a note are its attachments, titled with the moment they were embedded. */
const notePictures = (scope: NoteScope, refId: string): PictureEmbedding => ({
  store: (picture) => saveAttachment(scope, refId, picture),
  failureTitle: 'No se pudo guardar la captura',
  title: embeddedPictureTitle,
});

export function NoteEditor(props: NoteEditorProps) {
  // One editor per note: leaving a note unmounts its editor, which performs the save still pending for it.
  return <OneNoteEditor key={props.refId} {...props} />;
}

function OneNoteEditor({ scope, refId, content, onSave, placeholder = 'Escribe aquí…', onImages }: NoteEditorProps) {
  const latestOnImages = useRef(onImages);
  useLayoutEffect(() => {
    latestOnImages.current = onImages;
  });

  // Built once per note: the editor reads them when it opens, and a new list on each draw would make it compare
  // and take its options again.
  const [extensions] = useState(() => [
    ...noteExtensions(placeholder),
    PictureDrops.configure({
      take: (editor, pictures, at) => {
        const take = latestOnImages.current;
        if (take) take(pictures);
        else void embedPictures(editor, pictures, at, notePictures(scope, refId));
      },
    }),
  ]);
  const editor = useStoredDocEditor({ content, onSave, saveDelayMs: SAVE_DELAY_MS, extensions });

  return (
    <RichTextEditor editor={editor} variant="subtle" styles={{ content: { minHeight: 200 } }}>
      <RichTextEditor.Toolbar sticky stickyOffset={0}>
        <RichTextEditor.ControlsGroup>
          <TextMarkControls />
        </RichTextEditor.ControlsGroup>
        <RichTextEditor.ControlsGroup>
          <RichTextEditor.H2 />
          <RichTextEditor.H3 />
        </RichTextEditor.ControlsGroup>
        <RichTextEditor.ControlsGroup>
          <ListControls />
          <RichTextEditor.Hr />
        </RichTextEditor.ControlsGroup>
        {getHost().capabilities.desktop && <DictationGroup editor={editor} scope={scope} refId={refId} />}
        <HistoryGroup />
      </RichTextEditor.Toolbar>
      <RichTextEditor.Content />
    </RichTextEditor>
  );
}
