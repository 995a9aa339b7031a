// Pictures pasted or dropped into a note or a page are taken from the editor's ordinary paste and drop; anything
// else is not.
import { Extension, type Editor } from '@tiptap/core';
import { Plugin } from '@tiptap/pm/state';
import { imageFiles } from '../gallery/photoFiles';

export interface PictureDropsOptions {
  /** Gets the pictures of one paste or drop; `at` is the drop's document position, null for the cursor. */
  take: (editor: Editor, pictures: File[], at: number | null) => void;
}

export const PictureDrops = Extension.create<PictureDropsOptions>({
  name: 'pictureDrops',
  // Ahead of every other paste and drop rule (links take 1000), so pictures never arrive as text or a link.
  priority: 1100,
  addOptions: () => ({ take: () => undefined }),
  addProseMirrorPlugins() {
    const { options, editor } = this;
    return [
      new Plugin({
        props: {
          handlePaste(_view, event) {
            const pictures = imageFiles(event.clipboardData?.files);
            if (pictures.length === 0) return false;
            event.preventDefault();
            options.take(editor, pictures, null);
            return true;
          },
          handleDrop(view, event, _slice, moved) {
            if (moved) return false;
            const pictures = imageFiles(event.dataTransfer?.files);
            if (pictures.length === 0) return false;
            event.preventDefault();
            const at = view.posAtCoords({ left: event.clientX, top: event.clientY })?.pos ?? null;
            options.take(editor, pictures, at);
            return true;
          },
        },
      }),
    ];
  },
});
