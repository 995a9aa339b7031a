import { Anchor, Paper, Stack, Table, Text, Title } from '@mantine/core';
import type { NewsEdge } from '../../data/news/types';
import { formatMoney, pnlColor } from '../../data/stats/format';
import { EdgeBadge } from './EdgeBadge';
import { greenDaysPct } from './edgeText';

/** The calendar website whose weekly feed the program reads. */
const CALENDAR_SITE = { name: 'Forex Factory', url: 'https://www.forexfactory.com/calendar' };

/** How the user's trading days went on the days of each event title, best verdicts first. */
export function EdgePanel({ edges }: { edges: NewsEdge[] }) {
  return (
    <Paper withBorder radius="md" p="md">
      <Stack gap="sm">
        <Title order={4}>Cómo rindes con cada noticia</Title>
        <Text size="sm" c="dimmed">
          Tu resultado medio los días con cada evento frente a tu día medio. Solo cuentan los días en los que operaste.
          Con menos de 3 días no hay veredicto: es una muestra demasiado pequeña.
        </Text>
        {edges.length === 0 ? (
          <Text size="sm" c="dimmed" data-testid="news-edges-empty">
            Aún no hay suficientes días operados con noticias guardadas. Se irá llenando semana a semana.
          </Text>
        ) : (
          <Table verticalSpacing="xs" data-testid="news-edges">
            <Table.Thead>
              <Table.Tr>
                <Table.Th>Evento</Table.Th>
                <Table.Th>Días</Table.Th>
                <Table.Th>Días verdes</Table.Th>
                <Table.Th>Día medio</Table.Th>
                <Table.Th>Para ti</Table.Th>
              </Table.Tr>
            </Table.Thead>
            <Table.Tbody>
              {edges.map((edge) => (
                <Table.Tr key={edge.title}>
                  <Table.Td>{edge.title}</Table.Td>
                  <Table.Td>{edge.days}</Table.Td>
                  <Table.Td>{greenDaysPct(edge)}%</Table.Td>
                  <Table.Td>
                    <Text span size="sm" fw={700} c={pnlColor(edge.avgDay)}>
                      {formatMoney(edge.avgDay)}
                    </Text>
                  </Table.Td>
                  <Table.Td>
                    <EdgeBadge edge={edge} />
                  </Table.Td>
                </Table.Tr>
              ))}
            </Table.Tbody>
          </Table>
        )}
        <Text size="xs" c="dimmed">
          Calendario:{' '}
          <Anchor href={CALENDAR_SITE.url} target="_blank" rel="noreferrer" inherit>
            {CALENDAR_SITE.name}
          </Anchor>
          . Horas en tu zona horaria.
        </Text>
      </Stack>
    </Paper>
  );
}
