// Picture sources: "attachment:<file>" in storage, the web view's asset URL of the file inside an editor.

export const ATTACHMENT_PREFIX = 'attachment:';
const ASSET_ORIGIN = 'asset://localhost/';

// Only names of the form the program writes are turned into paths, so a crafted "attachment:../../x" can
// never reach a file outside the attachments folder.
const ATTACHMENT_FILE = /^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\.(?:png|jpg|webp)$/i;

export const isAttachmentFile = (name: string): boolean => ATTACHMENT_FILE.test(name);

/** The attachment's file name, or null when the source is no attachment of the program's own form. */
export function attachmentFileOf(source: string): string | null {
  if (!source.startsWith(ATTACHMENT_PREFIX)) return null;
  const file = source.slice(ATTACHMENT_PREFIX.length);
  return isAttachmentFile(file) ? file : null;
}

let folder: string | null = null;

/** The attachments folder's absolute path; null until the journal has prepared it. */
export const attachmentsPath = (): string | null => folder;

export function setAttachmentsPath(path: string | null): void {
  folder = path;
}

const folderPrefix = (path: string) => `${path}/`;

/** "attachment:<file>" becomes the asset URL of the file; every other source stays. */
export function toAssetUrl(source: string): string {
  const file = attachmentFileOf(source);
  if (folder === null || file === null) return source;
  return ASSET_ORIGIN + encodeURIComponent(folderPrefix(folder) + file);
}

/** The inverse of `toAssetUrl`; any other source stays. */
export function fromAssetUrl(source: string): string {
  if (folder === null) return source;
  const marker = encodeURIComponent(folderPrefix(folder));
  const at = source.indexOf(marker);
  if (at < 0) return source;
  let file: string;
  try {
    file = decodeURIComponent(source.slice(at + marker.length));
  } catch {
    return source;
  }
  return isAttachmentFile(file) ? ATTACHMENT_PREFIX + file : source;
}
