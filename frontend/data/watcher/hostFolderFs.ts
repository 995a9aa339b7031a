import { getHost } from '../../host/host';
import { fileText } from './fileText';
import type { FolderFs } from './folderFs';

/** The watcher's file access in the app: the host's scoped file service as it stands. */
export const hostFolderFs: FolderFs = {
  exists: (path) => getHost().fs.exists(path),
  readDir: (path) => getHost().fs.readDir(path),
  readDirChanges: (path, since) => getHost().fs.readDirChanges(path, since),
  readDirEntries: (path, names) => getHost().fs.readDirEntries(path, names),
  stat: (path) => getHost().fs.stat(path),
  readTextFile: async (path) => fileText(await getHost().fs.readFile(path)),
  readFile: (path) => getHost().fs.readFile(path),
  readFiles: (paths) => getHost().fs.readFiles(paths),
  watch: (path, onChange) => getHost().fs.watch(path, (event) => onChange(event.paths)),
  allowDeepchartsHistory: (fillsDir) => getHost().commands.allowDeepchartsHistory(fillsDir),
};
