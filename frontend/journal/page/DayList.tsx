import { Box, Card, Group, ScrollArea, Stack, Text, Tooltip, UnstyledButton } from '@mantine/core';
import { useEffect, useRef } from 'react';
import type { Note } from '../../data/journal/types';
import { formatMoney, pnlColor } from '../../data/stats/format';
import { dayEntryText, listDate } from './dayTexts';
import type { JournalDay } from './journalDays';

export interface DayListProps {
  days: readonly JournalDay[];
  shown: string;
  mistakeDays: ReadonlySet<string>;
  dayNotes: ReadonlyMap<string, Note>;
  onSelect: (day: string) => void;
}

const SHOWN_BACKGROUND = 'var(--mantine-color-dark-5)';

export function DayList({ days, shown, mistakeDays, dayNotes, onSelect }: DayListProps) {
  // A day opened from another view may lie far down the list: bring it into sight.
  const shownEntry = useRef<HTMLButtonElement>(null);
  useEffect(() => {
    shownEntry.current?.scrollIntoView({ block: 'nearest' });
  }, [shown]);
  return (
    <Card withBorder p="xs">
      <ScrollArea h="calc(100vh - 150px)">
        <Stack gap={4}>
          {days.length === 0 && (
            <Text size="sm" c="dimmed">
              Aún no hay días con trades.
            </Text>
          )}
          {days.map((entry) => (
            <UnstyledButton
              key={entry.day}
              ref={entry.day === shown ? shownEntry : undefined}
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
