// The rich-text body of one notebook page. It stores nothing itself: the document goes to `onSave` 800 ms after
// the last change, and at once when the editor leaves its page with a save still waiting.
import '@mantine/tiptap/styles.css';
import './notebookEditor.css';
import { RichTextEditor } from '@mantine/tiptap';
import { useRef } from 'react';
import { saveAttachment } from '../../data/journal/attachments';
import { embedPictures, type PictureEmbedding } from '../editor/embedPictures';
import { PictureDrops } from '../editor/pictureDrops';
import { useStoredDocEditor } from '../editor/useStoredDocEditor';
import { imageFiles } from '../gallery/photoFiles';
import { pageExtensions } from './extensions';
import { PageToolbar } from './PageToolbar';

const SAVE_DELAY_MS = 800;

export interface PageEditorProps {
  pageId: string;
  content: string | null;
  onSave: (content: string) => void;
}

/** Pictures embedded in a page are its attachments, without a title. */
const pagePictures = (pageId: string): PictureEmbedding => ({
  store: (picture) => saveAttachment('notebook', pageId, picture),
  failureTitle: 'No se pudo guardar la imagen',
});

function PageBody({ pageId, content, onSave }: PageEditorProps) {
  const pickerRef = useRef<HTMLInputElement>(null);

  const editor = useStoredDocEditor({
    content,
    onSave,
    saveDelayMs: SAVE_DELAY_MS,
    extensions: [
      ...pageExtensions(),
      // At the cursor, also when dropped elsewhere on the page.
      PictureDrops.configure({
        take: (editor, pictures) => void embedPictures(editor, pictures, null, pagePictures(pageId)),
      }),
    ],
    shouldRerenderOnTransaction: true,
  });

  return (
    <RichTextEditor
      editor={editor}
      variant="subtle"
      className="notebook-editor"
      mih="calc(100vh - 230px)"
      withCodeHighlightStyles={false}
    >
      <PageToolbar editor={editor} onInsertPicture={() => pickerRef.current?.click()} />
      <RichTextEditor.Content />
      <input
        ref={pickerRef}
        type="file"
        accept="image/*"
        multiple
        hidden
        data-testid="page-picture-input"
        onChange={(event) => {
          void embedPictures(editor, imageFiles(event.currentTarget.files), null, pagePictures(pageId));
          event.currentTarget.value = '';
        }}
      />
    </RichTextEditor>
  );
}

export function PageEditor(props: PageEditorProps) {
  return <PageBody key={props.pageId} {...props} />;
}
