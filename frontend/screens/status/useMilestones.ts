import { useMemo } from 'react';
import { localDay } from '../../data/format/localDay';
import type { MistakeMap, ResultTrade } from '../../data/stats/results';
import { useJournal } from '../../data/journal/useJournal';
import { useTavlo } from '../../data/tavlo';
import { accountStatuses, type StatusAccount } from './accountStatuses';
import { accountMilestones, type Milestone } from './milestones';
import { useSeenMilestones } from './seenMilestones';

interface Inputs {
  accounts: readonly StatusAccount[];
  trades: readonly ResultTrade[];
  mistakes: MistakeMap;
  today: string;
}

// The navigation and every status card ask at once: the replay runs once per change of its inputs.
let last: { inputs: Inputs; milestones: Milestone[] } | null = null;

const sameInputs = (a: Inputs, b: Inputs): boolean =>
  a.accounts === b.accounts && a.trades === b.trades && a.mistakes === b.mistakes && a.today === b.today;

function allMilestones(inputs: Inputs): Milestone[] {
  if (last && sameInputs(last.inputs, inputs)) return last.milestones;
  const { accounts, trades, mistakes, today } = inputs;
  const milestones = accountStatuses(accounts, trades, mistakes, false, today).flatMap(({ account, rules, state }) =>
    accountMilestones(account, rules, state),
  );
  last = { inputs, milestones };
  return milestones;
}

/** The unseen notices of every account, always on the real results: perfect mode never applies here. */
export function useMilestones(): Milestone[] {
  const { accounts, trades } = useTavlo();
  const { mistakes } = useJournal();
  const seen = useSeenMilestones();
  const today = localDay();
  const all = useMemo(() => allMilestones({ accounts, trades, mistakes, today }), [accounts, trades, mistakes, today]);
  return useMemo(() => all.filter((milestone) => !seen.has(milestone.id)), [all, seen]);
}

/** The count the navigation's dashboard item shows. */
export const useMilestoneCount = (): number => useMilestones().length;
