// The note's document between storage ("attachment:" picture sources) and the editor (asset addresses).
import { fromAssetUrl, toAssetUrl } from '../../data/journal/assetUrls';
import { mapDocImages, type DocNode } from '../../data/journal/doc';
import { pad2 } from '../../data/format/pad2';

/** The document an editor opens: null for an empty note; text that is no document opens as one paragraph of it. */
export function openNoteDoc(content: string | null): DocNode | null {
  if (!content) return null;
  try {
    const doc = JSON.parse(content) as DocNode;
    if (doc?.type === 'doc') return mapDocImages(doc, toAssetUrl);
  } catch {
    // Shown as text below, so saving never loses it.
  }
  return { type: 'doc', content: [{ type: 'paragraph', content: [{ type: 'text', text: content }] }] };
}

/** The editor's document as the JSON text that is stored. */
export const storedNoteJson = (doc: DocNode): string => JSON.stringify(mapDocImages(doc, fromAssetUrl));

/** Title of a picture embedded in a note: "Captura DD/MM, HH:MM:SS" at the local time. */
export function embeddedPictureTitle(now: Date = new Date()): string {
  const date = `${pad2(now.getDate())}/${pad2(now.getMonth() + 1)}`;
  return `Captura ${date}, ${pad2(now.getHours())}:${pad2(now.getMinutes())}:${pad2(now.getSeconds())}`;
}
