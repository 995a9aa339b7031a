import type { FolderFs } from './folderFs';
import { joinPath } from './paths';

export const FILLS_FOLDER = 'Hist Fills';

/** The execution folder inside the picked folder: its "Hist Fills", or the pick itself when it holds ".fills"
 *  files; null otherwise. A failed listing rejects. */
export async function locateFillsDir(fs: FolderFs, picked: string): Promise<string | null> {
  const fillsDir = joinPath(picked, FILLS_FOLDER);
  if (await fs.exists(fillsDir)) return fillsDir;
  const entries = await fs.readDir(picked);
  return entries.some((entry) => entry.isFile && entry.name.toLowerCase().endsWith('.fills')) ? picked : null;
}
