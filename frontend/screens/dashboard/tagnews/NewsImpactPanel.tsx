import { Card, Group, Stack, Table, Text } from '@mantine/core';
import { IconNews } from '@tabler/icons-react';
import { useEffect, useMemo, useState } from 'react';
import { getHost } from '../../../host/host';
import { listNews } from '../../../data/news/store';
import type { NewsEvent } from '../../../data/news/types';
import { pnlColor } from '../../../data/stats/format';
import { HelpTip } from '../../../widgets/HelpTip';
import { newsImpact, type DayStats } from './newsImpact';
import { LayoutGrid } from '../../../widgets/LayoutGrid';
import { coverageLine, daysLine, weekDaysLabel } from './newsTexts';

const HELP =
  'Tu resultado medio por día en cada semana del mes (1.ª = días 1 a 7, 2.ª = 8 a 14…), y al lado cómo cambia según ese día hubiera o no una noticia de alto impacto en USD (CPI, FOMC, NFP…). Debajo de cada cifra ves cuántos días y trades entran en el cálculo. Solo cuentan los días dentro del periodo en que Tavlo tiene el calendario de noticias: antes no podemos saber si hubo noticia. Con pocos días la comparación es orientativa. El detalle por cada noticia está en la sección Noticias.';

export interface NewsImpactPanelProps {
  nets: ReadonlyMap<string, number>;
  trades: ReadonlyMap<string, number>;
  fmt: (amount: number) => string;
}

/** Every stored event, loaded once per mount; a failure counts as none. */
function useStoredNews(): NewsEvent[] {
  const [events, setEvents] = useState<NewsEvent[]>([]);
  useEffect(() => {
    if (!getHost().capabilities.desktop) return;
    let live = true;
    listNews().then(
      (loaded) => live && setEvents(loaded),
      () => undefined,
    );
    return () => {
      live = false;
    };
  }, []);
  return events;
}

function StatsCell({
  stats,
  fmt,
  large = false,
}: {
  stats: DayStats;
  fmt: (amount: number) => string;
  large?: boolean;
}) {
  return (
    <Stack gap={0}>
      {stats.days > 0 ? (
        <Text fw={700} size={large ? 'xl' : 'sm'} c={pnlColor(stats.avgDay)}>
          {fmt(stats.avgDay)}
        </Text>
      ) : (
        <Text fw={700} size={large ? 'xl' : 'sm'} c="dimmed">
          —
        </Text>
      )}
      <Text size="xs" c="dimmed" style={{ whiteSpace: 'nowrap' }}>
        {daysLine(stats)}
      </Text>
    </Stack>
  );
}

function ColumnLabel({ children }: { children: string }) {
  return (
    <Text size="xs" c="dimmed" tt="uppercase" fw={600}>
      {children}
    </Text>
  );
}

/** Mean day with and without a high-impact USD release, overall and per week of the month. */
export function NewsImpactPanel({ nets, trades, fmt }: NewsImpactPanelProps) {
  const events = useStoredNews();
  const impact = useMemo(() => newsImpact(events, nets, trades), [events, nets, trades]);
  if (nets.size === 0 || events.length === 0) return null;

  return (
    <Card withBorder radius="md" padding="md" data-testid="news-impact">
      <Group gap="xs" wrap="nowrap">
        <IconNews size={18} color="var(--mantine-color-gold-5)" />
        <Text fw={600}>Resultado medio por semana, con y sin noticias</Text>
        <HelpTip text={HELP} />
      </Group>
      <Text size="xs" c="dimmed" mt={4} data-testid="news-impact-coverage">
        {coverageLine(impact)}
      </Text>
      <LayoutGrid layout={2} style={{ marginTop: 'var(--mantine-spacing-sm)' }}>
        <Stack gap={4}>
          <ColumnLabel>Días con noticia</ColumnLabel>
          <StatsCell stats={impact.withNews} fmt={fmt} large />
        </Stack>
        <Stack gap={4}>
          <ColumnLabel>Días sin noticia</ColumnLabel>
          <StatsCell stats={impact.withoutNews} fmt={fmt} large />
        </Stack>
      </LayoutGrid>
      <Table mt="sm" verticalSpacing={4} horizontalSpacing="xs" fz="sm">
        <Table.Thead>
          <Table.Tr>
            <Table.Th>Semana</Table.Th>
            <Table.Th>Día medio</Table.Th>
            <Table.Th>Con noticia</Table.Th>
            <Table.Th>Sin noticia</Table.Th>
            <Table.Th>Noticias</Table.Th>
          </Table.Tr>
        </Table.Thead>
        <Table.Tbody>
          {impact.byWeek
            .filter((week) => week.days > 0)
            .map((week) => (
              <Table.Tr key={week.week} data-testid={`news-week-${week.week}`}>
                <Table.Td>
                  <Text size="sm" fw={600}>{`${week.week}.ª`}</Text>
                  <Text size="xs" c="dimmed" style={{ whiteSpace: 'nowrap' }}>
                    {weekDaysLabel(week.week)}
                  </Text>
                </Table.Td>
                <Table.Td>
                  <StatsCell stats={week} fmt={fmt} />
                </Table.Td>
                <Table.Td>
                  <StatsCell stats={week.withNews} fmt={fmt} />
                </Table.Td>
                <Table.Td>
                  <StatsCell stats={week.withoutNews} fmt={fmt} />
                </Table.Td>
                <Table.Td>
                  <Text size="xs" lineClamp={2}>
                    {week.events.length > 0 ? week.events.join(', ') : '—'}
                  </Text>
                </Table.Td>
              </Table.Tr>
            ))}
        </Table.Tbody>
      </Table>
    </Card>
  );
}
