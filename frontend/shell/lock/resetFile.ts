// The last resort: whoever can create a file in the data folder owns this user account, and so the journal.
import type { FsOptions } from '../../host/fs';
import { getHost } from '../../host/host';

export const RESET_FILE_NAME = 'restablecer-acceso.txt';
/** Editors that add their own extension leave the name with a second ".txt". */
const RESET_FILE_NAMES = [RESET_FILE_NAME, `${RESET_FILE_NAME}.txt`];

const IN_DATA_FOLDER: FsOptions = { baseDir: 'AppData' };

/** Deletes the first reset file found in the data folder; false when there is none. */
export async function consumeResetFile(): Promise<boolean> {
  const { fs } = getHost();
  for (const name of RESET_FILE_NAMES) {
    if (await fs.exists(name, IN_DATA_FOLDER)) {
      await fs.remove(name, IN_DATA_FOLDER);
      return true;
    }
  }
  return false;
}
