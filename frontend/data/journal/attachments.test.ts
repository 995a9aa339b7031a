import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { beforeEach, describe, expect, it } from 'vitest';
import { appData } from '../../testing/fixtures/appData';
import { freshJournalPerTest } from '../../testing/freshDb';
import { attachmentsPath, fromAssetUrl, setAttachmentsPath, toAssetUrl } from './assetUrls';
import {
  addGalleryPhoto,
  attachmentDataUrl,
  hidePhoto,
  initAttachments,
  loadGalleryPhotos,
  saveAttachment,
  updatePhotoTitle,
} from './attachments';

const journal = freshJournalPerTest();
beforeEach(async () => {
  setAttachmentsPath(null);
});

const picture = (type: string, bytes = [1, 2, 3]) => new Blob([new Uint8Array(bytes)], { type });
const NAME = /^attachment:([0-9a-f-]{36})\.(png|jpg|webp)$/;

describe('attachments', () => {
  it('creates the folder and writes each picture under a fresh name with the extension of its type', async () => {
    await initAttachments();
    expect(attachmentsPath()).toBe(join(appData.dir, 'attachments'));
    const sources = [];
    for (const type of ['image/jpeg', 'image/webp', 'image/png', 'image/gif']) {
      sources.push(await saveAttachment('day', '2024-03-01', picture(type)));
    }
    expect(sources.map((source) => source.match(NAME)?.[2])).toEqual(['jpg', 'webp', 'png', 'png']);
    const file = sources[3]!.slice('attachment:'.length);
    expect([...readFileSync(join(appData.dir, 'attachments', file))]).toEqual([1, 2, 3]);
    expect(readdirSync(join(appData.dir, 'attachments'))).toHaveLength(4);
    expect(
      await journal.db.select('SELECT scope, ref, file, title, gallery FROM attachments WHERE file = $1', [file]),
    ).toEqual([{ scope: 'day', ref: '2024-03-01', file, title: null, gallery: 0 }]);
    expect(await attachmentDataUrl(sources[3]!)).toBe('data:image/png;base64,AQID');
    expect(await attachmentDataUrl(sources[0]!)).toBe('data:image/jpeg;base64,AQID');
    expect(await attachmentDataUrl('https://example.com/x.png')).toBeNull();
  });

  it('keeps gallery photos in order, retitles them and hides them without deleting anything', async () => {
    await initAttachments();
    const first = await addGalleryPhoto('trade', 'apex|MNQ|1', picture('image/png'), 'Entrada');
    const second = await addGalleryPhoto('trade', 'apex|MNQ|1', picture('image/jpeg'), '');
    await saveAttachment('trade', 'apex|MNQ|1', picture('image/png'));
    await updatePhotoTitle(second.id, 'Salida');
    expect(await loadGalleryPhotos('trade')).toEqual(
      new Map([['apex|MNQ|1', [first, { ...second, title: 'Salida' }]]]),
    );
    expect(first.ref).toMatch(NAME);
    await hidePhoto(first.id);
    expect((await loadGalleryPhotos('trade')).get('apex|MNQ|1')).toEqual([{ ...second, title: 'Salida' }]);
    expect(await journal.db.select('SELECT COUNT(*) AS n FROM attachments')).toEqual([{ n: 3 }]);
    expect(readdirSync(join(appData.dir, 'attachments'))).toHaveLength(3);
    expect(await loadGalleryPhotos('day')).toEqual(new Map());
  });
});

describe('asset URLs', () => {
  const file = '0b7f2c1e-3d4a-4b5c-8d6e-7f8091a2b3c4.webp';

  it('leaves every source alone until the folder is known', () => {
    expect(toAssetUrl(`attachment:${file}`)).toBe(`attachment:${file}`);
    expect(fromAssetUrl('asset://localhost/x')).toBe('asset://localhost/x');
  });

  it('turns a reference into the asset URL of the file and back, through a folder name that encoding changes', async () => {
    await initAttachments();
    const url = toAssetUrl(`attachment:${file}`);
    expect(url).toBe(`asset://localhost/${encodeURIComponent(`${appData.dir}/attachments/${file}`)}`);
    expect(url).toContain('%20');
    expect(fromAssetUrl(url)).toBe(`attachment:${file}`);
    expect(fromAssetUrl(file.toUpperCase())).toBe(file.toUpperCase());
    expect(toAssetUrl('https://example.com/a.png')).toBe('https://example.com/a.png');
    expect(fromAssetUrl('https://example.com/a.png')).toBe('https://example.com/a.png');
  });

  it.each([
    'attachment:../../.ssh/id_rsa',
    'attachment:../tavlo.db',
    'attachment:/etc/passwd',
    `attachment:${file}/../../x.png`,
    'attachment:0b7f2c1e-3d4a-4b5c-8d6e-7f8091a2b3c4.svg',
    'attachment:notes.png',
  ])('never turns the crafted reference %s into a path', async (crafted) => {
    await initAttachments();
    expect(toAssetUrl(crafted)).toBe(crafted);
    expect(await attachmentDataUrl(crafted)).toBeNull();
    expect(appData.reads).toEqual([]);
    const forged = `asset://localhost/${encodeURIComponent(`${appData.dir}/attachments/`)}${encodeURIComponent(crafted.slice(11))}`;
    expect(fromAssetUrl(forged)).toBe(forged);
  });

  it('leaves an asset URL with a broken escape alone', async () => {
    await initAttachments();
    const broken = `asset://localhost/${encodeURIComponent(`${appData.dir}/attachments/`)}%E0%A4%A`;
    expect(fromAssetUrl(broken)).toBe(broken);
  });
});
