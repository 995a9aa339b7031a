import { beforeEach } from 'vitest';
import { openNodeDb } from './testHost';

/** Each test of the calling file gets a fresh, migrated journal database on real SQLite, removed after it. */
export function freshDbPerTest(): void {
  beforeEach(async () => {
    await openNodeDb();
  });
}
