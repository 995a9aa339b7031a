import { allowDeepchartsHistory } from '../../host/commands';
import { exists, readDir, readFile, readTextFile, stat, watch } from '../../host/fs';
import type { FolderFs } from './folderFs';

/** The watcher's file access in the app: the host's scoped file service as it stands. */
export const hostFolderFs: FolderFs = { exists, readDir, stat, readTextFile, readFile, watch, allowDeepchartsHistory };
