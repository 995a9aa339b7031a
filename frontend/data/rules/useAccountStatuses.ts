import { useMemo } from 'react';
import type { Trade } from '../deepcharts/types';
import { localDay } from '../format/localDay';
import { useJournal } from '../journal/useJournal';
import type { MistakeMap } from '../stats/results';
import { useTavlo, type Account } from '../tavlo';
import { accountStatuses, onlyAccounts, type AccountStatus } from './accountStatuses';

interface Inputs {
  accounts: readonly Account[];
  trades: readonly Trade[];
  mistakes: MistakeMap;
  today: string;
}

// The navigation, the status list and every card ask at once: each mode replays once per change of its inputs.
const last = new Map<boolean, { inputs: Inputs; statuses: AccountStatus<Account>[] }>();

const sameInputs = (a: Inputs, b: Inputs): boolean =>
  a.accounts === b.accounts && a.trades === b.trades && a.mistakes === b.mistakes && a.today === b.today;

function sharedStatuses(inputs: Inputs, perfect: boolean): AccountStatus<Account>[] {
  const known = last.get(perfect);
  if (known && sameInputs(known.inputs, inputs)) return known.statuses;
  const { accounts, trades, mistakes, today } = inputs;
  const statuses = accountStatuses(accounts, trades, mistakes, perfect, today);
  last.set(perfect, { inputs, statuses });
  return statuses;
}

/**
 * The status of every visible account with rules (only those in `keys` when that is not empty), on the real
 * results or, in perfect mode, on the ideal ones.
 */
export function useAccountStatuses(perfect: boolean, keys?: readonly string[]): AccountStatus<Account>[] {
  const { accounts, trades } = useTavlo();
  const { mistakes } = useJournal();
  // Read at render: a screen left open across midnight moves to the new day at its next render.
  const today = localDay();
  const all = useMemo(
    () => sharedStatuses({ accounts, trades, mistakes, today }, perfect),
    [accounts, trades, mistakes, today, perfect],
  );
  return useMemo(() => onlyAccounts(all, keys), [all, keys]);
}
