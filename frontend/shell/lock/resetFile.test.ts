import { describe, expect, it } from 'vitest';
import type { FsOptions } from '../../host/fs';
import { FAKE_FOLDERS, FakeFiles } from '../../testing/fakeHostFiles';
import { consumeResetFile } from './resetFile';

const dataFolder = FAKE_FOLDERS.AppData;

function folderWith(...names: string[]) {
  const files = new FakeFiles();
  files.addFolder(dataFolder, true);
  for (const name of names) files.write(`${dataFolder}/${name}`, '');
  const fs = {
    exists: async (path: string, options: FsOptions) => files.exists(files.resolve(path, options)),
    remove: async (path: string, options: FsOptions) => files.remove(files.resolve(path, options), false),
  };
  const left = () => files.readDir(dataFolder).map((entry) => entry.name).sort();
  return { fs, left };
}

describe('consumeResetFile', () => {
  it.each([
    [['restablecer-acceso.txt'], true, []],
    [['restablecer-acceso.txt.txt', 'tavlo.db'], true, ['tavlo.db']],
    [['restablecer-acceso.txt', 'restablecer-acceso.txt.txt'], true, ['restablecer-acceso.txt.txt']],
    [['Restablecer-Acceso.txt', 'restablecer-acceso', 'tavlo.db'], false, ['Restablecer-Acceso.txt', 'restablecer-acceso', 'tavlo.db']],
  ])('in a folder with %j finds one: %s, leaving %j', async (names, found, left) => {
    const folder = folderWith(...names);
    expect(await consumeResetFile(folder.fs)).toBe(found);
    expect(folder.left()).toEqual(left);
  });

  it('fails with the host text when the file cannot be deleted', async () => {
    const folder = folderWith('restablecer-acceso.txt');
    const fs = { ...folder.fs, remove: () => Promise.reject('Permission denied (os error 13)') };
    await expect(consumeResetFile(fs)).rejects.toBe('Permission denied (os error 13)');
  });
});
