// Pictures embedded in a note or a page: stored as attachments one after the other, each inserted once its file is
// written.
import { notifications } from '@mantine/notifications';
import type { Editor } from '@tiptap/core';
import type { Transaction } from '@tiptap/pm/state';
import { toAssetUrl } from '../../data/journal/assetUrls';

export interface PictureEmbedding {
  /** Writes one picture and gives its stored source: "attachment:" and the file name. */
  store: (picture: File) => Promise<string>;
  /** Title of the notification about a picture that could not be stored. */
  failureTitle: string;
  /** The title each embedded picture gets; without it the picture has none. */
  title?: () => string;
}

/** Embeds `pictures` in their order at the document position `at`, or at the cursor when it is null. */
export async function embedPictures(
  editor: Editor,
  pictures: File[],
  at: number | null,
  { store, failureTitle, title }: PictureEmbedding,
): Promise<void> {
  // The drop point follows every change made while the files are written, the user's typing and each picture
  // inserted there; mapped to the right of an insertion, it keeps the pictures of one drop in their order.
  let dropPoint = at;
  const follow = ({ transaction }: { transaction: Transaction }) => {
    if (dropPoint !== null) dropPoint = transaction.mapping.map(dropPoint);
  };
  editor.on('transaction', follow);
  try {
    for (const picture of pictures) {
      let source: string;
      try {
        source = await store(picture);
      } catch (error) {
        notifications.show({ color: 'red', title: failureTitle, message: String(error) });
        continue;
      }
      if (editor.isDestroyed) return;
      const node = { type: 'image', attrs: { src: toAssetUrl(source), ...(title && { title: title() }) } };
      // After the cursor, never over it: an inserted picture ends up selected, and the next must not replace it.
      const where = dropPoint === null ? editor.state.selection.to : Math.min(dropPoint, editor.state.doc.content.size);
      editor.chain().focus().insertContentAt(where, node).run();
    }
  } finally {
    editor.off('transaction', follow);
  }
}
