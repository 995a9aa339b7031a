// The rich-text document of notes and notebook pages: a JSON tree whose root has type "doc".

export interface DocNode {
  type: string;
  attrs?: Record<string, unknown>;
  content?: DocNode[];
  text?: string;
  [other: string]: unknown;
}

/**
 * The document of a note's or a page's stored text; null when there is none. A text that is not a document opens as
 * one paragraph holding it, so the next save keeps it instead of overwriting it with what was typed.
 */
export function parseStoredDoc(content: string | null): DocNode | null {
  if (!content) return null;
  try {
    const doc = JSON.parse(content) as DocNode | null;
    if (doc?.type === 'doc') return doc;
  } catch {
    // Not JSON: kept as text below.
  }
  return { type: 'doc', content: [{ type: 'paragraph', content: [{ type: 'text', text: content }] }] };
}

/** A deep copy in which every picture's text source is replaced by `map` of it. */
export function mapDocImages(node: DocNode, map: (src: string) => string): DocNode {
  const copy: DocNode = structuredClone(node);
  const visit = (current: DocNode) => {
    if (current.type === 'image' && typeof current.attrs?.src === 'string') {
      current.attrs.src = map(current.attrs.src);
    }
    current.content?.forEach(visit);
  };
  visit(copy);
  return copy;
}

/** The picture sources and the plain text (one line per top-level block that has text) of a stored document. */
export function docImagesAndText(json: string | null): { images: string[]; text: string } {
  return json ? imagesAndTextOf(JSON.parse(json) as DocNode) : { images: [], text: '' };
}

/** The picture sources and the plain text of a document. */
export function imagesAndTextOf(doc: DocNode): { images: string[]; text: string } {
  const images: string[] = [];
  const lines: string[] = [];
  for (const block of doc.content ?? []) {
    let line = '';
    let hasText = false;
    const visit = (node: DocNode) => {
      if (node.type === 'image' && typeof node.attrs?.src === 'string') images.push(node.attrs.src);
      if (node.type === 'text' && typeof node.text === 'string') {
        line += node.text;
        hasText = true;
      }
      node.content?.forEach(visit);
    };
    visit(block);
    if (hasText) lines.push(line);
  }
  return { images, text: lines.join('\n') };
}

/**
 * One document from two notes of one trade: the older's blocks, a horizontal rule, the newer's. Either missing
 * gives the other; a stored text that is not a document joins as a paragraph, so neither note's words are lost.
 */
export function mergeDocs(older: string | null, newer: string | null): string | null {
  const first = parseStoredDoc(older);
  const second = parseStoredDoc(newer);
  if (!first || !second) return first ? older : newer;
  const content = [...(first.content ?? []), { type: 'horizontalRule' }, ...(second.content ?? [])];
  return JSON.stringify({ type: 'doc', content });
}
