import { expect, it } from 'vitest';
import { invoke, isDesktop } from './bridge';
import { getHost } from './host';

it('rejects every call at once outside the desktop host', async () => {
  expect(isDesktop).toBe(false);
  await expect(invoke('plugin:app|version')).rejects.toThrow('not running in the desktop host');
  expect(getHost().capabilities).toEqual({ desktop: false, sql: false });
  await expect(getHost().fs.readTextFile('/x')).rejects.toThrow();
  await expect(getHost().commands.launchMode()).rejects.toThrow();
});
