import { Badge, Group, Paper, Table, Text, Tooltip } from '@mantine/core';
import type { NewsEdge, NewsEvent } from '../../data/news/types';
import { formatMoney, pnlColor } from '../../data/stats/format';
import { EdgeBadge } from './EdgeBadge';
import { impactColors, impactLabels } from './impact';
import { ImpactDot } from './ImpactDot';
import { NewsCountdown } from './NewsCountdown';
import type { WeekDay } from './pageData';
import { clockTime, dayHeading } from './spanishDates';

interface WeekTableProps {
  week: WeekDay[];
  dayNet: ReadonlyMap<string, number>;
  edges: ReadonlyMap<string, NewsEdge>;
  /** The week starts after now, so its calendar cannot be out yet. */
  future: boolean;
}

const FUTURE_TEXT = 'El calendario de esa semana aún no está publicado.';
const EMPTY_TEXT =
  'No hay noticias guardadas para esta semana con estos filtros. Tavlo guarda el calendario desde que lo instalas, así que las semanas anteriores pueden estar vacías.';

function DayHeader({ day, net }: { day: string; net: number | undefined }) {
  return (
    <Table.Tr bg="var(--mantine-color-dark-8)" data-testid="news-day">
      <Table.Td colSpan={6}>
        <Group justify="space-between">
          <Text fw={700} size="sm">
            {dayHeading(day)}
          </Text>
          {net !== undefined && (
            <Text size="sm">
              Tu día{' '}
              <Text span inherit c={pnlColor(net)}>
                {formatMoney(net)}
              </Text>
            </Text>
          )}
        </Group>
      </Table.Td>
    </Table.Tr>
  );
}

function EventRow({ event, edge }: { event: NewsEvent; edge: NewsEdge | undefined }) {
  return (
    <Table.Tr data-testid="news-event">
      <Table.Td>
        {event.all_day ? (
          <Text size="xs" c="dimmed">
            Todo el día
          </Text>
        ) : (
          <>
            <Text size="sm">{clockTime(event.time)}</Text>
            <NewsCountdown time={event.time} />
          </>
        )}
      </Table.Td>
      <Table.Td>
        <Badge color="gray" variant="light">
          {event.currency}
        </Badge>
      </Table.Td>
      <Table.Td>
        <Group gap={8} wrap="nowrap">
          <Tooltip label={`Impacto ${impactLabels[event.impact].toLowerCase()}`}>
            <ImpactDot color={impactColors[event.impact]} />
          </Tooltip>
          <Text size="sm">{event.title}</Text>
        </Group>
      </Table.Td>
      <Table.Td>{event.forecast ?? '—'}</Table.Td>
      <Table.Td>{event.previous ?? '—'}</Table.Td>
      <Table.Td ta="center">
        <EdgeBadge edge={edge} />
      </Table.Td>
    </Table.Tr>
  );
}

/** The week's relevant events day by day, with the user's result of each day. */
export function WeekTable({ week, dayNet, edges, future }: WeekTableProps) {
  const days = week.filter((day) => day.events.length > 0);
  if (days.length === 0) {
    return (
      <Text c="dimmed" data-testid="news-week-empty">
        {future ? FUTURE_TEXT : EMPTY_TEXT}
      </Text>
    );
  }
  return (
    <Paper withBorder radius="md">
      <Table verticalSpacing="xs" data-testid="news-table">
        <Table.Thead>
          <Table.Tr>
            <Table.Th w={70}>Hora</Table.Th>
            <Table.Th w={90}>Divisa</Table.Th>
            <Table.Th>Evento</Table.Th>
            <Table.Th w={110}>Previsión</Table.Th>
            <Table.Th w={110}>Anterior</Table.Th>
            <Table.Th w={90} ta="center" style={{ whiteSpace: 'nowrap' }}>
              Para ti
            </Table.Th>
          </Table.Tr>
        </Table.Thead>
        <Table.Tbody>
          {days.map(({ day, events }) => [
            <DayHeader key={day} day={day} net={dayNet.get(day)} />,
            ...events.map((event) => <EventRow key={event.id} event={event} edge={edges.get(event.title)} />),
          ])}
        </Table.Tbody>
      </Table>
    </Paper>
  );
}
