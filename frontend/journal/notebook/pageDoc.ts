// A page document between its stored form ("attachment:" pictures) and the editor's (asset addresses).
import type { JSONContent } from '@tiptap/react';
import { fromAssetUrl, toAssetUrl } from '../../data/journal/assetUrls';
import { mapDocImages, type DocNode } from '../../data/journal/doc';

/** The stored text as the editor opens it; empty content, or text that is no document, opens an empty editor. */
export function openedDoc(content: string | null): JSONContent | undefined {
  if (!content) return undefined;
  let doc: unknown;
  try {
    doc = JSON.parse(content);
  } catch {
    return undefined;
  }
  if ((doc as DocNode | null)?.type !== 'doc') return undefined;
  return mapDocImages(doc as DocNode, toAssetUrl) as JSONContent;
}

/** The editor's document as stored text. */
export function storedDoc(doc: JSONContent): string {
  return JSON.stringify(mapDocImages(doc as DocNode, fromAssetUrl));
}
