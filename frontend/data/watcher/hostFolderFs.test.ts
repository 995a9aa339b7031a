import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { expect, it } from 'vitest';
import { installNodeHost } from '../../testing/testHost';
import { hostFolderFs } from './hostFolderFs';

it('reads text as bytes and decodes it as the host would: the byte-order mark stays, a bad byte becomes U+FFFD', async () => {
  const host = installNodeHost();
  const file = join(host.folders.AppData, 'a.fills');
  writeFileSync(file, Uint8Array.from([0xef, 0xbb, 0xbf, ...new TextEncoder().encode('MNQ;ñ'), 0xff, 0x0a]));
  const calls: string[] = [];
  const { readFile, readTextFile } = host.fs;
  host.fs.readFile = (path, options) => (calls.push(`read_file ${path}`), readFile(path, options));
  host.fs.readTextFile = (path, options) => (calls.push(`read_text_file ${path}`), readTextFile(path, options));
  expect(await hostFolderFs.readTextFile(file)).toBe('\uFEFFMNQ;ñ\uFFFD\n');
  expect(calls).toEqual([`read_file ${file}`]);
});
