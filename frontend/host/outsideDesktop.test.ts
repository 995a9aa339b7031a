import { expect, it } from 'vitest';
import { invoke, isDesktop } from './bridge';
import { readTextFile } from './fs';
import { launchMode } from './commands';

it('rejects every call at once outside the desktop host', async () => {
  expect(isDesktop).toBe(false);
  await expect(invoke('plugin:app|version')).rejects.toThrow('not running in the desktop host');
  await expect(readTextFile('/x')).rejects.toThrow();
  await expect(launchMode()).rejects.toThrow();
});
