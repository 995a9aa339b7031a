import { afterEach, describe, expect, it } from 'vitest';
import { setAttachmentsPath } from '../../data/journal/assetUrls';
import { openStoredDoc, storedDocJson } from './storedDoc';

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
