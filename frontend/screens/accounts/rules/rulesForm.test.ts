import { describe, expect, it } from 'vitest';
import type { AccountKind } from '../../../data/db/accounts';
import { defaultRules } from '../../../data/rules/stored';
import type { AccountRules } from '../../../data/rules/types';
import type { Account } from '../../../data/tavlo';
import {
  formOf,
  kindChoiceOf,
  kindOfChoice,
  savedRow,
  startBalanceHint,
  trailLockHint,
  withCaps,
  type RulesForm,
} from './rulesForm';

const account = (change: Partial<Account> = {}): Account => ({
  key: 'live/acc01',
  display_name: null,
  kind: 'funded',
  size: 50000,
  commission_rt: 1.1,
  merged_into: null,
  hidden: 0,
  rules: null,
  label: 'ACC01 · live',
  tradeCount: 4,
  firstDay: '2024-01-02',
  lastDay: '2024-02-01',
  ...change,
});

const rules = (change: Partial<AccountRules>): AccountRules => ({ ...defaultRules, ...change });
const form = (change: Partial<RulesForm>): RulesForm => ({
  rules: rules({}),
  kind: 'funded',
  commission: 1.1,
  capsOn: false,
  ...change,
});

describe('saving the rules', () => {
  const payouts = [
    { date: '2024-02-01', amount: 500 },
    { date: '2024-02-15', amount: 0 },
  ];
  it.each<[string, RulesForm, Partial<AccountRules>]>([
    [
      'keeps caps above 0 when the caps are on',
      form({ capsOn: true, rules: rules({ payoutCaps: [1000, 0, 2000] }) }),
      { payoutCaps: [1000, 2000] },
    ],
    [
      'stores no caps when the caps are off',
      form({ capsOn: false, rules: rules({ payoutCaps: [1000] }) }),
      { payoutCaps: [] },
    ],
    ['drops a recorded payout that stayed 0', form({ rules: rules({ payouts }) }), { payouts: [payouts[0]!] }],
    [
      'stores the payouts of a live account',
      form({ kind: 'live', rules: rules({ payouts }) }),
      { payouts: [payouts[0]!] },
    ],
    [
      'stores no caps and no payouts for an evaluation, but keeps the other payout fields',
      form({
        kind: 'evaluation',
        capsOn: true,
        rules: rules({ payoutCaps: [1000], payouts, payoutMin: 500, consistencyPct: 40 }),
      }),
      { payoutCaps: [], payouts: [], payoutMin: 500, consistencyPct: 40 },
    ],
    [
      'stores no payouts for an account without a kind',
      form({ kind: null, rules: rules({ payouts, maxDrawdown: 2000 }) }),
      { payouts: [], maxDrawdown: 2000 },
    ],
  ])('%s', (_case, edited, expected) => {
    expect(savedRow(account(), edited, false).rules).toEqual(
      rules({ ...edited.rules, payoutCaps: [], payouts: [], ...expected }),
    );
  });

  it('writes every column of the row with the edited kind and commission, and no trade fields', () => {
    const row = savedRow(
      account({ display_name: 'Mía', merged_into: null, hidden: 1 }),
      form({ kind: 'live', commission: 0.5 }),
      false,
    );
    expect(row).toEqual({
      key: 'live/acc01',
      display_name: 'Mía',
      kind: 'live',
      size: 50000,
      commission_rt: 0.5,
      merged_into: null,
      hidden: 1,
      rules: rules({}),
    });
  });

  it('"Quitar reglas" stores no record but keeps the edited kind and commission', () => {
    const row = savedRow(
      account({ rules: rules({ startBalance: 1 }) }),
      form({ kind: 'evaluation', commission: 2 }),
      true,
    );
    expect(row).toMatchObject({ rules: null, kind: 'evaluation', commission_rt: 2 });
  });

  it('keeps keys it does not know', () => {
    const edited = formOf(account({ rules: { ...rules({}), firmNote: 'x' } as AccountRules }));
    expect(savedRow(account(), edited, false).rules).toMatchObject({ firmNote: 'x' });
  });
});

describe('opening the editor', () => {
  it.each<[string, AccountRules | null, boolean]>([
    ['no stored rules: defaults, caps off', null, false],
    ['stored caps turn the switch on', rules({ payoutCaps: [1500] }), true],
    ['stored rules without caps leave it off', rules({ maxDrawdown: 2000 }), false],
  ])('%s', (_case, stored, capsOn) => {
    const opened = formOf(account({ rules: stored }));
    expect(opened).toMatchObject({ kind: 'funded', commission: 1.1, capsOn });
    expect(opened.rules).toEqual(stored ?? defaultRules);
  });

  it('edits a copy: the stored lists stay as they were', () => {
    const stored = () => rules({ payoutCaps: [1], payouts: [{ date: '2024-01-01', amount: 1 }] });
    const record = stored();
    const opened = formOf(account({ rules: record }));
    opened.rules.payoutCaps.push(2);
    opened.rules.payouts[0]!.amount = 9;
    expect(record).toEqual(stored());
  });
});

describe('the kind choice', () => {
  it.each<[AccountKind | null, string]>([
    ['evaluation', 'evaluation'],
    ['funded', 'funded'],
    ['live', 'live'],
    ['sim', 'other'],
    ['backtest', 'other'],
    [null, 'other'],
  ])('shows %s as %s', (kind, choice) => {
    expect(kindChoiceOf(kind)).toBe(choice);
  });

  it.each<[AccountKind | null, AccountKind | null]>([
    ['sim', 'sim'],
    ['backtest', 'backtest'],
    ['funded', null],
    [null, null],
  ])('"Otra" for an account stored as %s gives %s', (storedKind, kind) => {
    expect(kindOfChoice('other', storedKind)).toBe(kind);
  });
});

describe('the cap switch', () => {
  it.each<[number[], boolean, number[]]>([
    [[], true, [0]],
    [[1000, 2000], true, [1000, 2000]],
    [[1000], false, []],
  ])('caps %j switched %s give %j', (caps, on, expected) => {
    expect(withCaps(form({ rules: rules({ payoutCaps: caps }) }), on)).toMatchObject({
      capsOn: on,
      rules: { payoutCaps: expected },
    });
  });
});

describe('hints', () => {
  it.each<[number | null, number | null, string]>([
    [null, 50000, 'Ej.: $50.100,00 (inicial + 100). Vacío = no se para.'],
    [25000, 50000, 'Ej.: $25.100,00 (inicial + 100). Vacío = no se para.'],
    [null, null, 'Ej.: $100.100,00 (inicial + 100). Vacío = no se para.'],
  ])('the lock example for start %s and size %s', (start, size, hint) => {
    expect(trailLockHint(start, size)).toBe(hint);
  });

  it.each<[number | null, string]>([
    [50000, 'Por defecto, el tamaño: $50.000,00'],
    [0, 'Pon el tamaño de la cuenta o el saldo inicial'],
    [null, 'Pon el tamaño de la cuenta o el saldo inicial'],
  ])('the start balance hint for size %s', (size, hint) => {
    expect(startBalanceHint(size)).toBe(hint);
  });
});
