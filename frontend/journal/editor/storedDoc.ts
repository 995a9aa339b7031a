// A note's or a page's document between storage ("attachment:" picture sources) and the editor (asset addresses).
import type { Schema } from '@tiptap/pm/model';
import { fromAssetUrl, toAssetUrl } from '../../data/journal/assetUrls';
import { mapDocImages, parseStoredDoc, type DocNode } from '../../data/journal/doc';

/** The document an editor opens from stored content; null for an empty note or page. */
export function openStoredDoc(content: string | null): DocNode | null {
  const doc = parseStoredDoc(content);
  return doc && mapDocImages(doc, toAssetUrl);
}

/** The editor's document as the JSON text that is stored. */
export const storedDocJson = (doc: DocNode): string => JSON.stringify(mapDocImages(doc, fromAssetUrl));

type StoredMark = { type: string };

/** The words of a node, one entry per block that holds text. */
function textLines(node: DocNode): string[] {
  if (typeof node.text === 'string') return [node.text];
  const children = node.content ?? [];
  if (children.some((child) => typeof child.text === 'string')) {
    return [children.flatMap(textLines).join('')];
  }
  return children.flatMap(textLines);
}

/**
 * The document as an editor of `schema` can open it. A node type the editor lacks (written by another version)
 * becomes its words: paragraphs where blocks stand, text inside a paragraph; a mark it lacks is dropped. Without
 * this one unknown node empties the whole document, and the next save stores that.
 */
export function fitToSchema(doc: DocNode, schema: Schema): DocNode {
  const knownMarks = (node: DocNode): DocNode => {
    if (!Array.isArray(node.marks)) return node;
    const marks = (node.marks as StoredMark[]).filter((mark) => schema.marks[mark.type]);
    const { marks: _dropped, ...rest } = node;
    return marks.length > 0 ? { ...rest, marks } : rest;
  };
  const fit = (node: DocNode, inTextblock: boolean): DocNode[] => {
    if (node.type === 'text') return [knownMarks(node)];
    const type = schema.nodes[node.type];
    if (!type) {
      const lines = textLines(node).filter((line) => line !== '');
      if (inTextblock) return lines.length > 0 ? [{ type: 'text', text: lines.join(' ') }] : [];
      return lines.map((text) => ({ type: 'paragraph', content: [{ type: 'text', text }] }));
    }
    const fitted = knownMarks(node);
    return [
      node.content ? { ...fitted, content: node.content.flatMap((child) => fit(child, type.isTextblock)) } : fitted,
    ];
  };
  return fit(doc, false)[0] ?? doc;
}
