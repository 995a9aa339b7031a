// @vitest-environment jsdom
import { expect, it } from 'vitest';

it('opens only the demo database while the demo flag is on', async () => {
  localStorage.setItem('tavloDemo', '1');
  const { getDb, isDemo } = await import('./db');
  const { setHost } = await import('../../host/host');
  const { installNodeHost } = await import('../../testing/testHost');
  const host = installNodeHost();
  const loaded: string[] = [];
  setHost({ ...host, sql: { ...host.sql, load: (db) => (loaded.push(db), host.sql.load(db)) } });
  await getDb();
  expect(isDemo).toBe(true);
  expect(loaded).toEqual(['sqlite:tavlo-demo.db']);
});
