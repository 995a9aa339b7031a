import { describe, expect, it } from 'vitest';
import { docImagesAndText, mapDocImages, parseStoredDoc, type DocNode } from './doc';

const picture = (src: unknown): DocNode => ({ type: 'image', attrs: { src, alt: 'x' } });
const paragraph = (...content: DocNode[]): DocNode => ({ type: 'paragraph', content });
const text = (value: string): DocNode => ({ type: 'text', text: value });

const sample: DocNode = {
  type: 'doc',
  content: [
    paragraph(text('Entrada')),
    paragraph(picture('attachment:a.png')),
    {
      type: 'bulletList',
      content: [{ type: 'listItem', content: [paragraph(text('tarde '), text('y corta')), picture(42)] }],
    },
    { type: 'table', attrs: { cols: 1 }, content: [paragraph(picture('https://example.com/b.png'))] },
  ],
};

describe('documents', () => {
  it.each([
    ['null', null, null],
    ['empty text', '', null],
    [
      'text that is no document',
      'hola',
      { type: 'doc', content: [{ type: 'paragraph', content: [{ type: 'text', text: 'hola' }] }] },
    ],
    [
      'JSON that is no document',
      '[1]',
      { type: 'doc', content: [{ type: 'paragraph', content: [{ type: 'text', text: '[1]' }] }] },
    ],
    ['a document', '{"type":"doc","content":[]}', { type: 'doc', content: [] }],
  ])('opens %s from storage', (_case, content, doc) => {
    expect(parseStoredDoc(content)).toEqual(doc);
  });

  it('gives the pictures and one text line per block that has text', () => {
    expect(docImagesAndText(JSON.stringify(sample))).toEqual({
      images: ['attachment:a.png', 'https://example.com/b.png'],
      text: 'Entrada\ntarde y corta',
    });
  });

  it.each([null, ''])('gives nothing for %j and fails on text that is not JSON', (empty) => {
    expect(docImagesAndText(empty)).toEqual({ images: [], text: '' });
    expect(() => docImagesAndText('{nope')).toThrow();
  });

  it('maps every text picture source in a deep copy and leaves the rest alone', () => {
    const mapped = mapDocImages(sample, (src) => src.toUpperCase());
    expect(docImagesAndText(JSON.stringify(mapped)).images).toEqual(['ATTACHMENT:A.PNG', 'HTTPS://EXAMPLE.COM/B.PNG']);
    expect(mapped.content?.[2]).toEqual(sample.content?.[2]);
    expect(mapped.content?.[3]!.attrs).toEqual({ cols: 1 });
    expect(docImagesAndText(JSON.stringify(sample)).images[0]).toBe('attachment:a.png');
  });
});
