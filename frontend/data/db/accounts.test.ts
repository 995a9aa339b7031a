import { beforeEach, expect, it } from 'vitest';
import { openNodeDb } from '../../testing/testHost';
import { listAccounts, upsertAccount, type AccountRow } from './accounts';

beforeEach(async () => {
  await openNodeDb();
});


const apex: AccountRow = {
  key: 'rithmic/apex-1',
  display_name: 'Apex 1',
  kind: 'funded',
  size: 50000,
  commission_rt: 4.5,
  merged_into: null,
  hidden: 0,
};

it('stores a row without rules as NULL and replaces every column but the key on a second upsert', async () => {
  await upsertAccount(apex);
  expect(await listAccounts()).toEqual([{ ...apex, rules: null }]);

  const changed: AccountRow = {
    key: 'rithmic/apex-1',
    display_name: null,
    kind: 'evaluation',
    size: 100000.5,
    commission_rt: null,
    merged_into: 'rithmic/apex-2',
    hidden: 2,
    rules: '{"profitTarget":3000}',
  };
  await upsertAccount(changed);
  expect(await listAccounts()).toEqual([changed]);
});
