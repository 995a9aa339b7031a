import { Badge, Card, Group, Select, Table, Text, Tooltip } from '@mantine/core';
import { IconTrophy } from '@tabler/icons-react';
import { prefNames } from '../../../data/db/keys';
import { usePref } from '../../../data/db/prefStore';
import { useJournal } from '../../../data/journal/useJournal';
import { formatMoney, formatNumber, pnlColor } from '../../../data/stats/format';
import { memoLast } from '../memoLast';
import {
  effectiveChoice,
  groupChoices,
  isBestRow,
  tagSections,
  tagStatRows,
  type TagStatRow,
  type TagTrade,
} from './tagRows';

const EMPTY =
  'Etiqueta tus días o trades en el journal para ver aquí qué setups, perfiles y confirmaciones te funcionan mejor.';

// Kept at module level so that showing the summary again on the same trades and journal finds them ready.
const statRowsOf = memoLast(tagStatRows);

const trophyText = (section: string | null) =>
  section ? `La que mejor te funciona en ${section}` : 'La que mejor te funciona';

function TagRow({ row, best, section }: { row: TagStatRow; best: boolean; section: string | null }) {
  return (
    <Table.Tr data-testid={`tag-row-${row.key}`}>
      <Table.Td>
        <Group gap={6} wrap="nowrap">
          <Badge variant="light" color={row.color} tt="none">
            {row.label}
          </Badge>
          {best && (
            <Tooltip label={trophyText(section)} withArrow>
              <IconTrophy size={16} color="var(--mantine-color-gold-5)" aria-label={trophyText(section)} />
            </Tooltip>
          )}
        </Group>
      </Table.Td>
      <Table.Td>{row.n}</Table.Td>
      <Table.Td>{`${Math.round(row.wr * 100)}%`}</Table.Td>
      <Table.Td>{formatNumber(row.pf)}</Table.Td>
      <Table.Td>
        <Text size="sm" fw={600} c={pnlColor(row.net)}>
          {formatMoney(row.net)}
        </Text>
      </Table.Td>
    </Table.Tr>
  );
}

/** How the summary trades carrying each journal tag did, per tag group. Always the real results, in dollars. */
export function TagPerformance({ trades }: { trades: readonly TagTrade[] }) {
  const { tags, groups, getNote } = useJournal();
  const [stored, setStored] = usePref(prefNames.dashboardTagGroup);
  const choice = effectiveChoice(stored, groups);
  const rows = statRowsOf(trades, tags, getNote);
  const sections = tagSections(rows, groups, choice);
  const choices = groupChoices(groups);

  return (
    <Card withBorder radius="md" padding="md" data-testid="tag-performance">
      <Group justify="space-between" mb="xs">
        <Text fw={600}>Rendimiento por etiqueta</Text>
        {choices.length > 0 && (
          <Select
            size="xs"
            w={220}
            data={choices}
            value={choice}
            allowDeselect={false}
            onChange={(value) => value && setStored(value)}
            aria-label="Grupo de etiquetas"
          />
        )}
      </Group>
      {sections.length === 0 ? (
        <Text size="sm" c="dimmed">
          {EMPTY}
        </Text>
      ) : (
        <Table verticalSpacing={6} fz="sm">
          <Table.Thead>
            <Table.Tr>
              <Table.Th>Etiqueta</Table.Th>
              <Table.Th>Trades</Table.Th>
              <Table.Th>Win rate</Table.Th>
              <Table.Th>Profit factor</Table.Th>
              <Table.Th>P&L neto</Table.Th>
            </Table.Tr>
          </Table.Thead>
          <Table.Tbody>
            {sections.map((section, sectionIndex) => [
              section.name && (
                <Table.Tr key={`section-${sectionIndex}`}>
                  <Table.Td colSpan={5}>
                    <Text size="xs" c="dimmed" tt="uppercase" fw={700}>
                      {section.name}
                    </Text>
                  </Table.Td>
                </Table.Tr>
              ),
              ...section.rows.map((row, index) => (
                <TagRow key={row.key} row={row} section={section.name} best={isBestRow(section, index)} />
              )),
            ])}
          </Table.Tbody>
        </Table>
      )}
    </Card>
  );
}
