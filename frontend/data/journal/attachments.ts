import { itemAt } from '../list/itemAt';
import { getHost } from '../../host/host';
import { getDb } from '../db/db';
import { ATTACHMENT_PREFIX, attachmentFileOf, setAttachmentsPath } from './assetUrls';
import type { Photo } from './types';

export type AttachmentScope = 'trade' | 'day' | 'notebook';

const FOLDER = 'attachments';
const inAppData = { baseDir: 'AppData' } as const;

const extensionOf = (type: string) => (type === 'image/jpeg' ? 'jpg' : type === 'image/webp' ? 'webp' : 'png');
const typeOf = (file: string) =>
  file.endsWith('.jpg') ? 'image/jpeg' : file.endsWith('.webp') ? 'image/webp' : 'image/png';

/** Learns the folder's absolute path, then creates it with any missing parents. */
export async function initAttachments(): Promise<void> {
  const { fs, path } = getHost();
  setAttachmentsPath(await path.resolveDirectory('AppData', FOLDER));
  await fs.mkdir(FOLDER, { ...inAppData, recursive: true });
}

/** Writes the picture under a fresh name and records it; resolves to its "attachment:" reference. */
export async function saveAttachment(scope: AttachmentScope, ref: string, picture: Blob): Promise<string> {
  const id = crypto.randomUUID();
  const file = `${id}.${extensionOf(picture.type)}`;
  await getHost().fs.writeFile(`${FOLDER}/${file}`, new Uint8Array(await picture.arrayBuffer()), inAppData);
  const db = await getDb();
  await db.execute('INSERT INTO attachments (id, scope, ref, file, created_at) VALUES ($1, $2, $3, $4, $5)', [
    id,
    scope,
    ref,
    file,
    Date.now(),
  ]);
  return ATTACHMENT_PREFIX + file;
}

/** The gallery photos of a scope by reference, oldest first. */
export async function loadGalleryPhotos(scope: 'trade' | 'day'): Promise<Map<string, Photo[]>> {
  const db = await getDb();
  const rows = await db.select<{ id: string; ref: string; file: string; title: string | null; created_at: number }>(
    'SELECT id, ref, file, title, created_at FROM attachments WHERE scope = $1 AND gallery = 1 ORDER BY created_at',
    [scope],
  );
  const photos = new Map<string, Photo[]>();
  for (const row of rows) {
    const list = photos.get(row.ref) ?? [];
    list.push({ id: row.id, ref: ATTACHMENT_PREFIX + row.file, title: row.title ?? '', created_at: row.created_at });
    photos.set(row.ref, list);
  }
  return photos;
}

export async function addGalleryPhoto(
  scope: 'trade' | 'day',
  ref: string,
  picture: Blob,
  title: string,
): Promise<Photo> {
  const source = await saveAttachment(scope, ref, picture);
  const file = source.slice(ATTACHMENT_PREFIX.length);
  const db = await getDb();
  await db.execute('UPDATE attachments SET gallery = 1, title = $1 WHERE file = $2', [title, file]);
  const row = itemAt(
    await db.select<{ id: string; created_at: number }>('SELECT id, created_at FROM attachments WHERE file = $1', [
      file,
    ]),
    0,
  );
  return { id: row.id, ref: source, title, created_at: row.created_at };
}

export async function updatePhotoTitle(id: string, title: string): Promise<void> {
  const db = await getDb();
  await db.execute('UPDATE attachments SET title = $1 WHERE id = $2', [title, id]);
}

/** Takes the photo out of the gallery; its row and its file stay. */
export async function hidePhoto(id: string): Promise<void> {
  const db = await getDb();
  await db.execute('UPDATE attachments SET gallery = 0 WHERE id = $1', [id]);
}

/** The picture as a data URL (for images that must not load through the asset protocol), or null. */
export async function attachmentDataUrl(source: string): Promise<string | null> {
  const file = attachmentFileOf(source);
  if (file === null) return null;
  const bytes = await getHost().fs.readFile(`${FOLDER}/${file}`, inAppData);
  try {
    return `data:${typeOf(file)};base64,${toBase64(bytes)}`;
  } catch {
    return null;
  }
}

const CHUNK = 0x8000;

function toBase64(bytes: Uint8Array): string {
  let binary = '';
  for (let at = 0; at < bytes.length; at += CHUNK) {
    binary += String.fromCharCode(...bytes.subarray(at, at + CHUNK));
  }
  return btoa(binary);
}
