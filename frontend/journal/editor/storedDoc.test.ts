import { getSchema } from '@tiptap/core';
import { afterEach, describe, expect, it } from 'vitest';
import { setAttachmentsPath } from '../../data/journal/assetUrls';
import type { DocNode } from '../../data/journal/doc';
import { noteExtensions } from './noteExtensions';
import { fitToSchema, openStoredDoc, storedDocJson } from './storedDoc';

const FILE = '0b6c2f5e-8a1d-4c3e-9f70-1d2e3f4a5b6c.png';
const picture = (src: string) => ({
  type: 'doc',
  content: [{ type: 'image', attrs: { src, title: 't' } }, { type: 'paragraph' }],
});

afterEach(() => setAttachmentsPath(null));

describe('stored document', () => {
  it('shows attachments by their asset address and stores them back as "attachment:", other sources untouched', () => {
    setAttachmentsPath('/home/ana/datos ñ/attachments');
    const opened = openStoredDoc(JSON.stringify(picture(`attachment:${FILE}`)))!;
    const src = opened.content![0]!.attrs!.src as string;
    expect(src).toMatch(/^asset:\/\/localhost\//);
    expect(JSON.parse(storedDocJson(opened))).toEqual(picture(`attachment:${FILE}`));

    const web = picture('https://example.com/a.png');
    expect(JSON.parse(storedDocJson(openStoredDoc(JSON.stringify(web))!))).toEqual(web);
  });
});

describe('fitToSchema', () => {
  const schema = getSchema(noteExtensions(''));
  const text = (value: string, marks?: { type: string }[]) => ({ type: 'text', text: value, ...(marks && { marks }) });
  const para = (...content: DocNode[]) => ({ type: 'paragraph', content });
  const doc = (...content: DocNode[]) => ({ type: 'doc', content });

  it.each([
    [
      'a known document unchanged',
      doc(para(text('hola', [{ type: 'bold' }]))),
      doc(para(text('hola', [{ type: 'bold' }]))),
    ],
    [
      'an unknown block as paragraphs of its words, beside the known ones',
      doc(para(text('plan')), {
        type: 'callout',
        content: [para(text('uno')), { type: 'quoteCard', content: [para(text('dos'))] }],
      }),
      doc(para(text('plan')), para(text('uno')), para(text('dos'))),
    ],
    [
      'an unknown inline node as text in its paragraph',
      doc(para(text('con '), { type: 'mention', content: [text('Ana')] }, text(' hoy'))),
      doc(para(text('con '), text('Ana'), text(' hoy'))),
    ],
    ['an unknown block without words as nothing', doc(para(text('a')), { type: 'embed' }), doc(para(text('a')))],
    [
      'an unknown mark dropped, the known kept',
      doc(para(text('x', [{ type: 'bold' }, { type: 'spoiler' }]), text('y', [{ type: 'spoiler' }]))),
      doc(para(text('x', [{ type: 'bold' }]), text('y'))),
    ],
  ])('opens %s', (_case, stored, expected) => {
    const fitted = fitToSchema(stored, schema);
    expect(fitted).toEqual(expected);
    expect(() => schema.nodeFromJSON(fitted).check()).not.toThrow();
  });
});
