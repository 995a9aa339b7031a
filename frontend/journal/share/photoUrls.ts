import { attachmentDataUrl } from '../../data/journal/attachments';

export interface PhotoItem {
  ref: string;
  title: string;
}

/** A picture the share chooser offers: its title and its data URL, which the card capture can embed. */
export interface ChooserPhoto {
  title: string;
  url: string;
}

/**
 * The readable pictures among `items`, each reference once (its first title wins), in the given order. Only stored
 * attachments are read; a web address, inline data or a file that cannot be read is left out. Never fails.
 */
export async function photoUrls(
  items: readonly PhotoItem[],
  read: (ref: string) => Promise<string | null> = attachmentDataUrl,
): Promise<ChooserPhoto[]> {
  const firsts = new Map<string, PhotoItem>();
  for (const item of items) if (!firsts.has(item.ref)) firsts.set(item.ref, item);
  const kept = [...firsts.values()];
  const urls = await Promise.all(kept.map((item) => read(item.ref).catch(() => null)));
  return kept.flatMap((item, index) => {
    const url = urls[index];
    return url ? [{ title: item.title, url }] : [];
  });
}
