import { afterEach, describe, expect, it } from 'vitest';
import { setAttachmentsPath } from '../../data/journal/assetUrls';
import { embeddedPictureTitle, openNoteDoc, storedNoteJson } from './noteDoc';

const FILE = '0b6c2f5e-8a1d-4c3e-9f70-1d2e3f4a5b6c.png';
const picture = (src: string) => ({ type: 'doc', content: [{ type: 'image', attrs: { src, title: 't' } }, { type: 'paragraph' }] });

afterEach(() => setAttachmentsPath(null));

describe('note document', () => {
  it.each([
    ['null', null, null],
    ['empty text', '', null],
    ['text that is no document', 'hola', { type: 'doc', content: [{ type: 'paragraph', content: [{ type: 'text', text: 'hola' }] }] }],
    ['JSON that is no document', '[1]', { type: 'doc', content: [{ type: 'paragraph', content: [{ type: 'text', text: '[1]' }] }] }],
  ])('opens %s', (_case, content, doc) => {
    expect(openNoteDoc(content)).toEqual(doc);
  });

  it('shows attachments by their asset address and stores them back as "attachment:", other sources untouched', () => {
    setAttachmentsPath('/home/ana/datos ñ/attachments');
    const opened = openNoteDoc(JSON.stringify(picture(`attachment:${FILE}`)))!;
    const src = opened.content![0].attrs!.src as string;
    expect(src).toMatch(/^asset:\/\/localhost\//);
    expect(JSON.parse(storedNoteJson(opened))).toEqual(picture(`attachment:${FILE}`));

    const web = picture('https://example.com/a.png');
    expect(JSON.parse(storedNoteJson(openNoteDoc(JSON.stringify(web))!))).toEqual(web);
  });

  it.each([
    [new Date(2024, 2, 5, 9, 7, 2), 'Captura 05/03, 09:07:02'],
    [new Date(2024, 11, 31, 23, 59, 59), 'Captura 31/12, 23:59:59'],
  ])('titles a picture embedded at %s as %s', (now, title) => {
    expect(embeddedPictureTitle(now)).toBe(title);
  });
});
