// The rich-text body of one notebook page. It stores nothing itself: the document goes to `onSave` 800 ms after
// the last change, and at once when the editor leaves its page with a save still waiting.
import '@mantine/tiptap/styles.css';
import './notebookEditor.css';
import { RichTextEditor } from '@mantine/tiptap';
import type { EditorView } from '@tiptap/pm/view';
import type { Editor } from '@tiptap/react';
import { useRef } from 'react';
import { toAssetUrl } from '../../data/journal/assetUrls';
import { saveAttachment } from '../../data/journal/attachments';
import { useStoredDocEditor } from '../editor/useStoredDocEditor';
import { codePaste } from './codePaste';
import { pageExtensions } from './extensions';
import { showFailure } from './notify';
import { PageToolbar } from './PageToolbar';

const SAVE_DELAY_MS = 800;

export interface PageEditorProps {
  pageId: string;
  content: string | null;
  onSave: (content: string) => void;
}

const pictures = (files: FileList | null | undefined) => Array.from(files ?? []).filter((file) => file.type.startsWith('image/'));

/** Stores each picture as an attachment of the page and inserts it where the cursor is once written. */
async function embedPictures(editor: Editor, pageId: string, files: File[]): Promise<void> {
  for (const file of files) {
    try {
      const source = await saveAttachment('notebook', pageId, file);
      if (editor.isDestroyed) return;
      editor.chain().focus().setImage({ src: toAssetUrl(source) }).run();
    } catch (error) {
      showFailure('No se pudo guardar la imagen', error);
    }
  }
}

const inCodeBlock = (view: EditorView) => view.state.selection.$from.parent.type.name === 'codeBlock';

function PageBody({ pageId, content, onSave }: PageEditorProps) {
  const editorRef = useRef<Editor | null>(null);
  const pickerRef = useRef<HTMLInputElement>(null);

  const embed = (files: File[]) => {
    if (editorRef.current) void embedPictures(editorRef.current, pageId, files);
  };

  const editor = useStoredDocEditor({
    content,
    onSave,
    saveDelayMs: SAVE_DELAY_MS,
    extensions: pageExtensions(),
    shouldRerenderOnTransaction: true,
    editorProps: {
      handlePaste: (view, event) => {
        const data = event.clipboardData;
        if (!data) return false;
        const images = pictures(data.files);
        if (images.length > 0) {
          embed(images);
          return true;
        }
        if (inCodeBlock(view)) return false;
        const text = data.getData('text/plain');
        const code = codePaste(text, data.getData('vscode-editor-data') || undefined);
        if (!code || !editorRef.current) return false;
        editorRef.current
          .chain()
          .focus()
          .insertContent({ type: 'codeBlock', attrs: { language: code.language }, content: [{ type: 'text', text }] })
          .run();
        return true;
      },
      handleDrop: (_view, event) => {
        const images = pictures(event.dataTransfer?.files);
        if (images.length === 0) return false;
        event.preventDefault();
        embed(images);
        return true;
      },
    },
  });
  editorRef.current = editor;

  return (
    <RichTextEditor
      editor={editor}
      variant="subtle"
      className="notebook-editor"
      mih="calc(100vh - 230px)"
      withCodeHighlightStyles={false}
    >
      {editor && <PageToolbar editor={editor} onInsertPicture={() => pickerRef.current?.click()} />}
      <RichTextEditor.Content />
      <input
        ref={pickerRef}
        type="file"
        accept="image/*"
        multiple
        hidden
        data-testid="page-picture-input"
        onChange={(event) => {
          embed(pictures(event.currentTarget.files));
          event.currentTarget.value = '';
        }}
      />
    </RichTextEditor>
  );
}

export function PageEditor(props: PageEditorProps) {
  return <PageBody key={props.pageId} {...props} />;
}
