import { Box, Card, Group, Stack, Text } from '@mantine/core';
import { IconTrophy } from '@tabler/icons-react';
import { KpiLabel } from '../../../widgets/KpiLabel';
import { barPercent, type ComparedFigure } from './compareRows';
import type { SampleStats } from './sampleStats';

const GOLD = '#c9a84d';

/** One figure for every sample: its value, a trophy on the single best one, and a bar scaled to the largest. */
export function FigureCard({ figure, stats }: { figure: ComparedFigure; stats: readonly SampleStats[] }) {
  const { row, values, best, scale } = figure;
  return (
    <Card withBorder radius="md" padding="sm" data-testid={`figure-${row.label}`}>
      <KpiLabel label={row.label} help={row.help} />
      <Stack gap={6} mt={6}>
        {stats.map((entry, index) => {
          const value = values[index] ?? null;
          const isBest = best === index;
          return (
            <div key={entry.sample.id} data-best={isBest || undefined}>
              <Group gap={6} wrap="nowrap" justify="space-between">
                <Group gap={6} wrap="nowrap" miw={0}>
                  <Box w={8} h={8} style={{ borderRadius: '50%', background: entry.sample.color, flexShrink: 0 }} />
                  <Text size="xs" c="dimmed" style={{ overflowWrap: 'anywhere' }}>
                    {entry.sample.name}
                  </Text>
                </Group>
                <Group gap={4} wrap="nowrap" style={{ flexShrink: 0 }}>
                  {isBest && <IconTrophy size={14} color={GOLD} aria-label="Mejor" />}
                  {value === null ? (
                    <Text size="sm" c="dimmed">
                      —
                    </Text>
                  ) : (
                    <Text size="sm" fw={isBest ? 800 : 700} className="num">
                      {row.show(value, entry)}
                    </Text>
                  )}
                </Group>
              </Group>
              <Box h={4} mt={3} bg="dark.5" style={{ borderRadius: 2, overflow: 'hidden' }}>
                {value !== null && (
                  <Box
                    h="100%"
                    w={`${barPercent(value, scale)}%`}
                    style={{ background: entry.sample.color, opacity: value < 0 ? 0.55 : 1, borderRadius: 2 }}
                  />
                )}
              </Box>
            </div>
          );
        })}
      </Stack>
    </Card>
  );
}
