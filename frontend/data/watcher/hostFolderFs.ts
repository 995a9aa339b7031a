import { getHost } from '../../host/host';
import type { FolderFs } from './folderFs';

// Text comes as raw bytes and is decoded here: a text reply of many megabytes is one JSON parse that holds the page
// for seconds, bytes are not. The byte-order mark is kept and bad bytes become U+FFFD, as the host's text read does.
const utf8 = new TextDecoder('utf-8', { ignoreBOM: true });

/** The watcher's file access in the app: the host's scoped file service as it stands. */
export const hostFolderFs: FolderFs = {
  exists: (path) => getHost().fs.exists(path),
  readDir: (path) => getHost().fs.readDir(path),
  readDirChanges: (path, since) => getHost().fs.readDirChanges(path, since),
  readDirEntries: (path, names) => getHost().fs.readDirEntries(path, names),
  stat: (path) => getHost().fs.stat(path),
  readTextFile: async (path) => utf8.decode(await getHost().fs.readFile(path)),
  readFile: (path) => getHost().fs.readFile(path),
  watch: (path, onChange) => getHost().fs.watch(path, (event) => onChange(event.paths)),
  allowDeepchartsHistory: (fillsDir) => getHost().commands.allowDeepchartsHistory(fillsDir),
};
