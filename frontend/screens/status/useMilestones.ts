import { useMemo } from 'react';
import { useAccountStatuses } from '../../data/rules/useAccountStatuses';
import { accountMilestones, type Milestone } from './milestones';
import { useSeenMilestones } from './seenMilestones';

/** The unseen notices of every account, always on the real results: perfect mode never applies here. */
export function useMilestones(): Milestone[] {
  const statuses = useAccountStatuses(false);
  const seen = useSeenMilestones();
  const all = useMemo(
    () => statuses.flatMap(({ account, rules, state }) => accountMilestones(account, rules, state)),
    [statuses],
  );
  return useMemo(() => all.filter((milestone) => !seen.has(milestone.id)), [all, seen]);
}

/** The count the navigation's dashboard item shows. */
export const useMilestoneCount = (): number => useMilestones().length;
