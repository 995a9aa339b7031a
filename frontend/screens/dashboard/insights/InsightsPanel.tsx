import { Card, Group, Stack, Text, ThemeIcon } from '@mantine/core';
import { IconAlertTriangle, IconThumbUp } from '@tabler/icons-react';
import type { Trade } from '../../../data/deepcharts/types';
import type { Insight } from './buildInsights';
import { useInsights } from './useInsights';

function InsightRow({ insight }: { insight: Insight }) {
  const good = insight.tone === 'good';
  return (
    <Group gap="sm" wrap="nowrap" align="flex-start" data-testid={`insight-${insight.id}`} data-tone={insight.tone}>
      <ThemeIcon variant="light" radius="xl" size="md" color={good ? 'teal' : 'orange'}>
        {good ? <IconThumbUp size={16} /> : <IconAlertTriangle size={16} />}
      </ThemeIcon>
      <Stack gap={2}>
        <Text size="sm" fw={600}>
          {insight.title}
        </Text>
        <Text size="sm" c="dimmed">
          {insight.detail}
        </Text>
      </Stack>
    </Group>
  );
}

/** Written warnings and compliments drawn from the trades, notes, tags and mistakes of the period. */
export function InsightsPanel({ trades }: { trades: readonly Trade[] }) {
  const insights = useInsights(trades);
  return (
    <Card withBorder radius="md" padding="md" h="100%" data-testid="insights-panel">
      <Text fw={600}>Análisis automático</Text>
      <Text size="xs" c="dimmed" mb="sm">
        Sale de tus trades, tus notas, tus etiquetas y tus errores del periodo seleccionado.
      </Text>
      {insights.length === 0 ? (
        <Text size="sm" c="dimmed">
          Aún no hay suficientes trades o notas en este periodo para sacar conclusiones fiables.
        </Text>
      ) : (
        <Stack gap="md">
          {insights.map((insight) => (
            <InsightRow key={insight.id} insight={insight} />
          ))}
        </Stack>
      )}
    </Card>
  );
}
