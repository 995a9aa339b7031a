import { Alert, Button, Group, Text } from '@mantine/core';
import { IconTrophy } from '@tabler/icons-react';
import type { Milestone } from './milestones';
import { markMilestoneSeen } from './seenMilestones';

export function MilestoneNotices({ milestones }: { milestones: readonly Milestone[] }) {
  return milestones.map((milestone) => (
    <Alert key={milestone.id} color="teal" icon={<IconTrophy size={18} />} title={milestone.title} p="sm">
      <Group justify="space-between" wrap="nowrap" gap="sm">
        <Text size="sm">{milestone.detail}</Text>
        <Button
          size="compact-xs"
          variant="light"
          color="teal"
          style={{ flexShrink: 0 }}
          onClick={() => markMilestoneSeen(milestone.id)}
        >
          Entendido
        </Button>
      </Group>
    </Alert>
  ));
}
