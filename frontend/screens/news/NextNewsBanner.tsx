import { Box, Group, Paper, Stack, Text } from '@mantine/core';
import type { NewsEvent } from '../../data/news/types';
import { formatCountdown } from './countdown';
import { impactColors } from './impact';
import { ImpactDot } from './ImpactDot';
import { groupText, nextNews } from './nextNews';
import { shortDayAndTime } from './spanishDates';
import { useNow } from './useNow';

const NUMBER_COLORS = { now: 'red', soon: 'orange', later: undefined } as const;

/** The next timed release among `events`, counting down every second. */
export function NextNewsBanner({ events }: { events: readonly NewsEvent[] }) {
  const now = useNow();
  const upcoming = nextNews(events, now);
  if (!upcoming) return null;
  const { next, group, left, state } = upcoming;
  const color = impactColors[next.impact];
  return (
    <Paper
      withBorder
      p="md"
      radius="md"
      data-testid="next-news"
      data-state={state}
      style={state === 'later' ? undefined : { borderColor: color }}
    >
      <Group justify="space-between" wrap="nowrap" gap="lg">
        <Group gap="md" wrap="nowrap" style={{ minWidth: 0 }}>
          <ImpactDot color={color} size={10} />
          <Stack gap={2} style={{ minWidth: 0 }}>
            <Text size="sm" c="dimmed">
              Próxima noticia · {shortDayAndTime(next.time)}
            </Text>
            <Text
              fw={700}
              style={{ whiteSpace: 'pre', overflow: 'hidden', textOverflow: 'ellipsis' }}
              data-testid="next-news-titles"
            >
              {groupText(group)}
            </Text>
          </Stack>
        </Group>
        <Box style={{ flexShrink: 0 }}>
          <Text fz={26} fw={800} c={NUMBER_COLORS[state]} style={{ whiteSpace: 'nowrap' }} data-testid="next-news-left">
            {state === 'now' ? 'Ahora' : formatCountdown(left)}
          </Text>
        </Box>
      </Group>
    </Paper>
  );
}
