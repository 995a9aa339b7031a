// Test stand-ins for the host's file and path wrappers, on real files in a temporary app data folder.
import { mkdtempSync } from 'node:fs';
import { mkdir, readFile, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { isAbsolute, join } from 'node:path';

/** `failOnWrite`: the number of the write (counted from 1 since `freshAppData`) that fails, 0 for none. */
export const appData = { dir: '', reads: [] as string[], writes: 0, failOnWrite: 0 };

/** A fresh app data folder whose name URI encoding changes. */
export function freshAppData(): string {
  appData.dir = mkdtempSync(join(tmpdir(), 'tavlo datos ñ-'));
  appData.reads = [];
  appData.writes = 0;
  appData.failOnWrite = 0;
  return appData.dir;
}

const onDisk = (path: string) => (isAbsolute(path) ? path : join(appData.dir, path));

export const fsOnDisk = {
  mkdir: async (path: string, options?: { recursive?: boolean }) => {
    await mkdir(onDisk(path), { recursive: options?.recursive });
  },
  writeFile: async (path: string, data: Uint8Array) => {
    if (++appData.writes === appData.failOnWrite) throw 'No space left on device (os error 28)';
    await writeFile(onDisk(path), data);
  },
  readFile: async (path: string) => {
    appData.reads.push(path);
    return new Uint8Array(await readFile(onDisk(path)));
  },
};

export const pathOnDisk = {
  resolveDirectory: async (_directory: string, path?: string) => (path ? join(appData.dir, path) : appData.dir),
};
