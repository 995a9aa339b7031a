import { Box, Card, Group, ScrollArea, Stack, Text, Tooltip, UnstyledButton } from '@mantine/core';
import { useLayoutEffect, useRef } from 'react';
import type { Note } from '../../data/journal/types';
import { formatMoney, pnlColor } from '../../data/stats/format';
import { dayEntryText, listDate } from './dayTexts';
import type { JournalDay } from './journalDays';
import { useMeasuredWindow } from './useMeasuredWindow';

export interface DayListProps {
  days: readonly JournalDay[];
  shown: string;
  mistakeDays: ReadonlySet<string>;
  dayNotes: ReadonlyMap<string, Note>;
  onSelect: (day: string) => void;
}

const SHOWN_BACKGROUND = 'var(--mantine-color-dark-5)';
const ENTRY_GAP = 4;
// An entry whose texts stay on one line each; in a narrow window they wrap and the entry is measured.
const ENTRY_ESTIMATE = 61;
// The list fills the window but for 150 pixels.
const LIST_OFFSET = 150;

/** The listed days; only those in view (and a few around them) are rendered, so a long history opens at once. */
export function DayList({ days, shown, mistakeDays, dayNotes, onSelect }: DayListProps) {
  const viewport = useRef<HTMLDivElement>(null);
  const keys = days.map((entry) => entry.day);
  const rows = useMeasuredWindow(viewport, keys, ENTRY_ESTIMATE, ENTRY_GAP, window.innerHeight - LIST_OFFSET);

  // A day opened from another view may lie far down the list: bring it into sight, once each time it is shown.
  const { reveal } = rows;
  const revealed = useRef<string | null>(null);
  const shownIndex = keys.indexOf(shown);
  useLayoutEffect(() => {
    if (revealed.current === shown || shownIndex < 0) return;
    revealed.current = shown;
    reveal(shownIndex);
  }, [shown, shownIndex, reveal]);

  return (
    <Card withBorder p="xs" data-testid="day-list">
      <ScrollArea h={`calc(100vh - ${LIST_OFFSET}px)`} viewportRef={viewport}>
        {days.length === 0 && (
          <Text size="sm" c="dimmed">
            Aún no hay días con trades.
          </Text>
        )}
        <Stack gap={ENTRY_GAP} style={{ paddingTop: rows.padTop, paddingBottom: rows.padBottom }}>
          {days.slice(rows.start, rows.end).map((entry) => (
            <UnstyledButton
              key={entry.day}
              ref={rows.observe}
              data-row-key={entry.day}
              p="sm"
              style={{ borderRadius: 8, background: entry.day === shown ? SHOWN_BACKGROUND : undefined }}
              onClick={() => onSelect(entry.day)}
              aria-current={entry.day === shown ? 'date' : undefined}
            >
              <Group justify="space-between" wrap="nowrap" gap="xs">
                <Box miw={0}>
                  <Group gap={6} wrap="nowrap">
                    <Text size="sm" fw={600} tt="capitalize">
                      {listDate(entry.day)}
                    </Text>
                    {mistakeDays.has(entry.day) && (
                      <Tooltip label="Día con error">
                        <Box
                          w={7}
                          h={7}
                          bg="orange"
                          style={{ borderRadius: '50%', flexShrink: 0 }}
                          data-testid="mistake-dot"
                        />
                      </Tooltip>
                    )}
                  </Group>
                  <Text size="xs" c="dimmed">
                    {dayEntryText(entry, dayNotes.get(entry.day))}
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
          ))}
        </Stack>
      </ScrollArea>
    </Card>
  );
}
