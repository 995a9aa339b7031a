import { readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { installNodeHost } from '../../testing/testHost';
import { consumeResetFile } from './resetFile';

function folderWith(...names: string[]) {
  const host = installNodeHost();
  const dataFolder = host.folders.AppData;
  for (const name of names) writeFileSync(join(dataFolder, name), '');
  const left = () => readdirSync(dataFolder).sort();
  return { host, left };
}

describe('consumeResetFile', () => {
  it.each([
    [['restablecer-acceso.txt'], true, []],
    [['restablecer-acceso.txt.txt', 'tavlo.db'], true, ['tavlo.db']],
    [['restablecer-acceso.txt', 'restablecer-acceso.txt.txt'], true, ['restablecer-acceso.txt.txt']],
    [
      ['Restablecer-Acceso.txt', 'restablecer-acceso', 'tavlo.db'],
      false,
      ['Restablecer-Acceso.txt', 'restablecer-acceso', 'tavlo.db'],
    ],
  ])('in a folder with %j finds one: %s, leaving %j', async (names, found, left) => {
    const folder = folderWith(...names);
    expect(await consumeResetFile()).toBe(found);
    expect(folder.left()).toEqual(left);
  });

  it('fails with the host text when the file cannot be deleted', async () => {
    const { host } = folderWith('restablecer-acceso.txt');
    host.fs.remove = () => Promise.reject('Permission denied (os error 13)');
    await expect(consumeResetFile()).rejects.toBe('Permission denied (os error 13)');
  });
});
