import { expect, it, vi } from 'vitest';
import { hostFolderFs } from './hostFolderFs';

const host = vi.hoisted(() => ({ calls: [] as string[] }));
vi.mock('../../host/fs', async (original) => ({
  ...(await original<object>()),
  readFile: async (path: string) => {
    host.calls.push(`read_file ${path}`);
    return Uint8Array.from([0xef, 0xbb, 0xbf, ...new TextEncoder().encode('MNQ;ñ'), 0xff, 0x0a]);
  },
}));

it('reads text as bytes and decodes it as the host would: the byte-order mark stays, a bad byte becomes U+FFFD', async () => {
  expect(await hostFolderFs.readTextFile('/d/a.fills')).toBe('\uFEFFMNQ;ñ\uFFFD\n');
  expect(host.calls).toEqual(['read_file /d/a.fills']);
});
