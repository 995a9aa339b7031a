// Pictures embedded in a note: stored as attachments one after the other, each inserted once its file is written.
import { notifications } from '@mantine/notifications';
import type { Editor } from '@tiptap/core';
import { toAssetUrl } from '../../data/journal/assetUrls';
import { embeddedPictureTitle } from './noteDoc';

export async function embedPictures(
  editor: Editor,
  pictures: File[],
  at: number | null,
  store: (picture: File) => Promise<string>,
): Promise<void> {
  for (const picture of pictures) {
    let source: string;
    try {
      source = await store(picture);
    } catch (error) {
      notifications.show({ color: 'red', title: 'No se pudo guardar la captura', message: String(error) });
      continue;
    }
    if (editor.isDestroyed) return;
    const node = { type: 'image', attrs: { src: toAssetUrl(source), title: embeddedPictureTitle() } };
    // After the cursor, never over it: an inserted picture ends up selected, and the next must not replace it.
    const where = at === null ? editor.state.selection.to : Math.min(at, editor.state.doc.content.size);
    editor.chain().focus().insertContentAt(where, node).run();
  }
}
