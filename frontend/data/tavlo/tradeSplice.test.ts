import { describe, expect, it } from 'vitest';
import { mergeByEntry, spliceAccounts } from './tradeSplice';

interface T {
  id: string;
  account: string;
  entryTime: number;
  source: 'fills' | 'history';
}

/** Each account's trades as "time" (from fills) or "time h" (history), already in that account's order. */
type Accounts = Record<string, string[]>;

const listsOf = (accounts: Accounts) =>
  new Map(
    Object.entries(accounts).map(([account, trades]) => [
      account,
      trades.map((trade): T => {
        const [time, kind] = trade.split(' ');
        return {
          id: `${account}${trade.replace(' ', '')}`,
          account,
          entryTime: Number(time),
          source: kind === 'h' ? 'history' : 'fills',
        };
      }),
    ]),
  );

/** The splice of `after` into the merge of `before`, and a fresh merge of `after`, as lists of ids. */
function spliced(before: Accounts, after: Accounts) {
  const old = listsOf(before);
  const now = listsOf(after);
  // An account is unchanged when its trades are the very same objects, as the rebuilder keeps them.
  for (const [account, trades] of now) {
    if (JSON.stringify(trades) === JSON.stringify(old.get(account))) now.set(account, old.get(account)!);
  }
  const changed = new Set([...old.keys(), ...now.keys()].filter((account) => old.get(account) !== now.get(account)));
  const current = mergeByEntry([...old.values()]);
  const result = spliceAccounts(
    current,
    (t) => t.account,
    [...old.keys()],
    [...now.keys()],
    changed,
    (a) => now.get(a)!,
  );
  return { ids: result.map((t) => t.id), fresh: mergeByEntry([...now.values()]).map((t) => t.id), result, current };
}

describe('spliceAccounts', () => {
  it.each<[string, Accounts, Accounts, string[]]>([
    [
      'a changed account is replaced',
      { a: ['1', '3'], b: ['2', '4'] },
      { a: ['1', '3', '5'], b: ['2', '4'] },
      ['a1', 'b2', 'a3', 'b4', 'a5'],
    ],
    [
      'a trade rewritten in place moves to its new time',
      { a: ['1', '5'], b: ['3'] },
      { a: ['1', '4'], b: ['3'] },
      ['a1', 'b3', 'a4'],
    ],
    ['a removed file drops its trades', { a: ['1', '3', '5'], b: ['2'] }, { a: ['1'], b: ['2'] }, ['a1', 'b2']],
    [
      'an account whose files are all gone leaves',
      { a: ['1'], b: ['2'], c: ['3'] },
      { a: ['1'], c: ['3'] },
      ['a1', 'c3'],
    ],
    ['a new account appears', { a: ['1', '3'] }, { a: ['1', '3'], c: ['2', '3'] }, ['a1', 'c2', 'a3', 'c3']],
    ['the first load starts from nothing', {}, { a: ['2'], b: ['1'] }, ['b1', 'a2']],
    [
      'equal entry times keep the account order, fills before history',
      { a: ['5', '5 h'], b: ['5', '5 h'], c: ['5'] },
      { a: ['5', '5 h'], b: ['5', '5 h', '6'], c: ['5'] },
      ['a5', 'b5', 'c5', 'a5h', 'b5h', 'b6'],
    ],
    [
      'a changed account ahead of unchanged ones keeps its place on ties',
      { a: ['5'], b: ['5'] },
      { a: ['4', '5'], b: ['5'] },
      ['a4', 'a5', 'b5'],
    ],
    [
      'accounts that stayed but swapped places are merged afresh',
      { a: ['5'], b: ['5'], c: ['1'] },
      { b: ['5'], a: ['5'], c: ['1', '2'] },
      ['c1', 'c2', 'b5', 'a5'],
    ],
  ])('%s', (_, before, after, expected) => {
    const { ids, fresh } = spliced(before, after);
    expect(ids).toEqual(expected);
    expect(ids).toEqual(fresh);
  });

  it('keeps the objects of the accounts that did not change and the list itself when nothing did', () => {
    const same = { a: ['1'], b: ['2'] };
    const { result, current } = spliced(same, same);
    expect(result).toBe(current);
    const { result: changed, current: before } = spliced(same, { a: ['1'], b: ['3'] });
    expect(changed[0]).toBe(before[0]);
  });
});
