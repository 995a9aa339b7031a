// @vitest-environment jsdom
// A listed day drawn as plain elements must look exactly like the kit's button, group, box and text it stands
// for: same classes, data attributes and style declarations, under the app's theme.
import { Box, Group, Text, Tooltip, UnstyledButton } from '@mantine/core';
import { beforeAll, describe, expect, it } from 'vitest';
import type { Trade } from '../../data/deepcharts/types';
import type { Note } from '../../data/journal/types';
import { formatMoney, pnlColor } from '../../data/stats/format';
import { stubMediaQueries } from '../../testing/jsdomLayout';
import { themedLook } from '../../testing/kitLook';
import { DayEntry } from './DayList';
import { dayEntryText, listDate } from './dayTexts';
import type { JournalDay } from './journalDays';

interface Case {
  entry: JournalDay;
  shown: boolean;
  withMistake: boolean;
  note?: Note;
}

/** The entry as the kit draws it. */
function KitEntry({ entry, shown, withMistake, note }: Case) {
  return (
    <UnstyledButton
      data-row-key={entry.day}
      p="sm"
      style={{ borderRadius: 8, background: shown ? 'var(--mantine-color-dark-5)' : undefined }}
      aria-current={shown ? 'date' : undefined}
    >
      <Group justify="space-between" wrap="nowrap" gap="xs">
        <Box miw={0}>
          <Group gap={6} wrap="nowrap">
            <Text size="sm" fw={600} tt="capitalize">
              {listDate(entry.day)}
            </Text>
            {withMistake && (
              <Tooltip label="Día con error">
                <Box w={7} h={7} bg="orange" style={{ borderRadius: '50%', flexShrink: 0 }} data-testid="mistake-dot" />
              </Tooltip>
            )}
          </Group>
          <Text size="xs" c="dimmed">
            {dayEntryText(entry, note)}
          </Text>
        </Box>
        {entry.trades.length > 0 && (
          <Text
            size="sm"
            fw={700}
            c={pnlColor(entry.net)}
            style={{ fontVariantNumeric: 'tabular-nums', flexShrink: 0 }}
          >
            {formatMoney(entry.net)}
          </Text>
        )}
      </Group>
    </UnstyledButton>
  );
}

const day = (net: number, trades: number): JournalDay => ({
  day: '2026-11-24',
  trades: Array.from({ length: trades }, () => ({}) as Trade),
  net,
  wins: 1,
  open: 0,
});
const note = { content: '{"type":"doc"}' } as Note;

const drawn = (element: React.ReactElement) =>
  themedLook(<div data-testid="list">{element}</div>, (container) => container.querySelector('[data-testid=list] > *'));

describe('journal day list entries', () => {
  beforeAll(() => stubMediaQueries(true));

  it.each<[string, Case]>([
    ['the shown day with a mistake and a win', { entry: day(165.43, 6), shown: true, withMistake: true }],
    ['another day with a loss and a note', { entry: day(-278.5, 9), shown: false, withMistake: false, note }],
    ['a day with only a note', { entry: day(0, 0), shown: false, withMistake: false, note }],
  ])('draws %s as the kit does', (_, entry) => {
    expect(drawn(<DayEntry {...entry} observe={() => undefined} onSelect={() => undefined} />)).toEqual(
      drawn(<KitEntry {...entry} />),
    );
  });
});
