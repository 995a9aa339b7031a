import { beforeEach, expect, it } from 'vitest';
import { openNodeDb } from '../../testing/testHost';
import { defaultRules } from '../rules/stored';
import { listAccounts, upsertAccount, type AccountRow } from './accounts';
import { getDb } from './db';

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

const storedRules = async (key: string) =>
  (await (await getDb()).select<{ rules: string | null }>('SELECT rules FROM accounts WHERE key = $1', [key]))[0]!
    .rules;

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
    rules: { ...defaultRules, profitTarget: 3000 },
  };
  await upsertAccount(changed);
  expect(await listAccounts()).toEqual([changed]);
});

it.each([
  ['text that is not JSON', '{not json', '{not json'],
  ['JSON that is not a record', '[1,2]', '[1,2]'],
  ['a readable record', '{"profitTarget":3000}', null],
])('writing a row without rules over %s leaves %j', async (_, text, expected) => {
  await (await getDb()).execute("INSERT INTO accounts (key, hidden, rules) VALUES ('live/a', 0, $1)", [text]);
  const row = (await listAccounts())[0]!;
  await upsertAccount({ ...row, commission_rt: 1.5, rules: null });
  expect(await storedRules('live/a')).toBe(expected);
  expect((await listAccounts())[0]).toMatchObject({ commission_rt: 1.5, rules: null });
});
