// Counts and faults on the files of the Node host in place, for tests that store pictures: which reads were made and
// which write fails. Its app data folder has a name that URI encoding changes.
import { nodeHost } from '../../testing/testHost';

/** `failOnWrite`: the number of the write (counted from 1 since `freshAppData`) that fails, 0 for none. */
export const appData = { dir: '', reads: [] as string[], writes: 0, failOnWrite: 0 };

/** Starts counting on the Node host set last (openNodeDb) and returns its app data folder. */
export function freshAppData(): string {
  const host = nodeHost();
  Object.assign(appData, { dir: host.folders.AppData, reads: [], writes: 0, failOnWrite: 0 });
  const { readFile, writeFile } = host.fs;
  host.fs.writeFile = async (path, data, options) => {
    if (++appData.writes === appData.failOnWrite) throw 'No space left on device (os error 28)';
    return writeFile(path, data, options);
  };
  host.fs.readFile = async (path, options) => {
    appData.reads.push(path);
    return readFile(path, options);
  };
  return appData.dir;
}
