import { allowDeepchartsHistory } from '../../host/commands';
import { exists, readDir, readDirChanges, readDirEntries, readFile, stat, watch } from '../../host/fs';
import type { FolderFs } from './folderFs';

// Text comes as raw bytes and is decoded here: a text reply of many megabytes is one JSON parse that holds the page
// for seconds, bytes are not. The byte-order mark is kept and bad bytes become U+FFFD, as the host's text read does.
const utf8 = new TextDecoder('utf-8', { ignoreBOM: true });

/** The watcher's file access in the app: the host's scoped file service as it stands. */
export const hostFolderFs: FolderFs = {
  exists,
  readDir,
  readDirChanges,
  readDirEntries,
  stat,
  readTextFile: async (path) => utf8.decode(await readFile(path)),
  readFile,
  watch: (path, onChange) => watch(path, (event) => onChange(event.paths)),
  allowDeepchartsHistory,
};
