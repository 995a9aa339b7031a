import { Group, Progress, Text } from '@mantine/core';
import type { AccountState } from '../../data/rules/types';
import type { CardFigures } from './cardFigures';
import { barTexts } from './cardTexts';
import { HelpTip } from '../../widgets/HelpTip';

/** The balance between the drawdown threshold and the target, or between the buffer and the next payout. */
export function StatusBar({ figures, state }: { figures: CardFigures; state: AccountState }) {
  const texts = barTexts(figures, state);
  return (
    <div>
      <Progress.Root size={14} radius="xl">
        <Progress.Section value={figures.fill} color={figures.payoutView ? 'teal' : figures.tone}>
          <Progress.Label>{Math.round(figures.fill)} %</Progress.Label>
        </Progress.Section>
        <Progress.Section value={100 - figures.fill} color="dark.4" />
      </Progress.Root>
      <Group justify="space-between" mt={4} wrap="nowrap">
        <Group gap={4} wrap="nowrap">
          {texts.left && (
            <Text size="xs" c={figures.payoutView ? 'dimmed' : 'red.4'}>
              {texts.left}
            </Text>
          )}
          <HelpTip text={texts.leftHelp} size={12} />
        </Group>
        {texts.right && (
          <Text size="xs" c="teal.4">
            {texts.right}
          </Text>
        )}
      </Group>
    </div>
  );
}
