// A note's or a page's document between storage ("attachment:" picture sources) and the editor (asset addresses).
import { fromAssetUrl, toAssetUrl } from '../../data/journal/assetUrls';
import { mapDocImages, parseStoredDoc, type DocNode } from '../../data/journal/doc';

/** The document an editor opens from stored content; null for an empty note or page. */
export function openStoredDoc(content: string | null): DocNode | null {
  const doc = parseStoredDoc(content);
  return doc && mapDocImages(doc, toAssetUrl);
}

/** The editor's document as the JSON text that is stored. */
export const storedDocJson = (doc: DocNode): string => JSON.stringify(mapDocImages(doc, fromAssetUrl));
