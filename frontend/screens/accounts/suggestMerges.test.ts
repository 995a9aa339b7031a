import { describe, expect, it } from 'vitest';
import { accountNameOf, suggestMerges, type MergeCandidate } from './suggestMerges';

const account = (key: string, firstDay: string | null, merged_into: string | null = null): MergeCandidate => ({
  key,
  firstDay,
  merged_into,
});

describe('suggestMerges', () => {
  it.each<[string, MergeCandidate[], string[], string[]]>([
    [
      'merges the later first trade into the earlier',
      [account('live2/pa-0001', '2024-03-01'), account('live1/pa-0001', '2024-01-10')],
      [],
      ['live2/pa-0001>live1/pa-0001'],
    ],
    [
      'merges an account without trades into one with trades',
      [account('a/x', null), account('b/x', '2024-05-01')],
      [],
      ['a/x>b/x'],
    ],
    [
      'takes the first in list order when no account has trades',
      [account('b/x', null), account('a/x', null), account('c/x', null)],
      [],
      ['a/x>b/x', 'c/x>b/x'],
    ],
    [
      'keeps list order for equal first days',
      [account('b/x', '2024-01-01'), account('a/x', '2024-01-01')],
      [],
      ['a/x>b/x'],
    ],
    [
      'gives two suggestions into the oldest of three, oldest first',
      [account('c/x', '2024-03-01'), account('a/x', '2024-01-01'), account('b/x', '2024-02-01')],
      [],
      ['b/x>a/x', 'c/x>a/x'],
    ],
    [
      'leaves out a dismissed pair but not its reverse',
      [account('b/x', '2024-02-01'), account('a/x', '2024-01-01'), account('c/x', '2024-03-01')],
      ['b/x>a/x', 'a/x>c/x'],
      ['c/x>a/x'],
    ],
    [
      'ignores merged accounts as targets and as sources',
      [account('a/x', '2024-01-01', 'z/y'), account('b/x', '2024-02-01'), account('c/x', '2024-03-01', 'b/x')],
      [],
      [],
    ],
    [
      'groups by the account name only, keeping the order of the groups',
      [
        account('a/y', '2024-02-01'),
        account('a/x', '2024-02-01'),
        account('b/y', '2024-01-01'),
        account('b/x', null),
        account('z', null),
      ],
      [],
      ['a/y>b/y', 'b/x>a/x'],
    ],
  ])('%s', (_case, accounts, dismissed, expected) => {
    expect(suggestMerges(accounts, dismissed).map(({ from, into }) => `${from}>${into}`)).toEqual(expected);
  });

  it('dismisses nothing when no list is given', () => {
    expect(suggestMerges([account('a/x', '2024-01-01'), account('b/x', '2024-01-02')])).toEqual([
      { from: 'b/x', into: 'a/x' },
    ]);
  });
});

describe('accountNameOf', () => {
  it.each([
    ['live1/pa-0001', 'pa-0001'],
    ['pa-0001', 'pa-0001'],
    ['a/b/c', 'b/c'],
  ])('%s gives %s', (key, name) => {
    expect(accountNameOf(key)).toBe(name);
  });
});
