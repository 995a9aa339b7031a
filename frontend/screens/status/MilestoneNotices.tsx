import { Alert } from '@mantine/core';
import { IconTrophy } from '@tabler/icons-react';
import type { Milestone } from './milestones';
import { markMilestoneSeen } from './seenMilestones';

export function MilestoneNotices({ milestones }: { milestones: readonly Milestone[] }) {
  return milestones.map((milestone) => (
    <Alert
      key={milestone.id}
      color="teal"
      icon={<IconTrophy size={18} />}
      title={milestone.title}
      withCloseButton
      closeButtonLabel="Entendido"
      onClose={() => markMilestoneSeen(milestone.id)}
    >
      {milestone.detail}
    </Alert>
  ));
}
