import { Card, ScrollArea, Stack, Text, Tooltip } from '@mantine/core';
import { useLayoutEffect, useRef } from 'react';
import type { Note } from '../../data/journal/types';
import { formatMoney, pnlColor } from '../../data/stats/format';
import { dayEntryText, listDate } from './dayTexts';
import type { JournalDay } from './journalDays';
import { useMeasuredWindow } from './useMeasuredWindow';
import {
  dimmedXsTextAttributes,
  groupAttributes,
  sizedTextAttributes,
  textColor,
  unstyledButtonAttributes,
} from '../../widgets/kitMarkup';

export interface DayListProps {
  days: readonly JournalDay[];
  shown: string;
  mistakeDays: ReadonlySet<string>;
  dayNotes: ReadonlyMap<string, Note>;
  onSelect: (day: string) => void;
}

const SHOWN_BACKGROUND = 'var(--mantine-color-dark-5)';
const ENTRY_GAP = 4;
const MISTAKE_DOT = {
  width: 'calc(0.4375rem * var(--mantine-scale))',
  height: 'calc(0.4375rem * var(--mantine-scale))',
  background: 'var(--mantine-color-orange-filled)',
  borderRadius: '50%',
  flexShrink: 0,
};
// An entry whose texts stay on one line each; in a narrow window they wrap and the entry is measured.
const ENTRY_ESTIMATE = 61;
// The list fills the window but for 150 pixels.
const LIST_OFFSET = 150;

interface DayEntryProps {
  entry: JournalDay;
  shown: boolean;
  withMistake: boolean;
  note?: Note;
  observe: (row: HTMLElement | null) => (() => void) | undefined;
  onSelect: (day: string) => void;
}

/**
 * One listed day: its date, a dot when it holds a mistake, its trades and note, and its result. Plain elements with
 * the kit's button, group and text markup, since a list draws a screenful of them at once.
 */
export function DayEntry({ entry, shown, withMistake, note, observe, onSelect }: DayEntryProps) {
  return (
    <button
      {...unstyledButtonAttributes({
        padding: 'var(--mantine-spacing-sm)',
        borderRadius: 8,
        background: shown ? SHOWN_BACKGROUND : undefined,
      })}
      ref={observe}
      data-row-key={entry.day}
      onClick={() => onSelect(entry.day)}
      aria-current={shown ? 'date' : undefined}
    >
      <div {...groupAttributes({ gap: 'xs', justify: 'space-between' })}>
        <div style={{ minWidth: '0rem' }}>
          <div {...groupAttributes({ gap: 6 })}>
            <p {...sizedTextAttributes('sm', { fontWeight: 600, textTransform: 'capitalize' })}>
              {listDate(entry.day)}
            </p>
            {withMistake && (
              <Tooltip label="Día con error">
                <div style={MISTAKE_DOT} data-testid="mistake-dot" />
              </Tooltip>
            )}
          </div>
          <p {...dimmedXsTextAttributes()}>{dayEntryText(entry, note)}</p>
        </div>
        {entry.trades.length > 0 && (
          <p
            {...sizedTextAttributes('sm', {
              fontWeight: 700,
              color: textColor(pnlColor(entry.net)),
              fontVariantNumeric: 'tabular-nums',
              flexShrink: 0,
            })}
          >
            {formatMoney(entry.net)}
          </p>
        )}
      </div>
    </button>
  );
}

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
            <DayEntry
              key={entry.day}
              entry={entry}
              shown={entry.day === shown}
              withMistake={mistakeDays.has(entry.day)}
              note={dayNotes.get(entry.day)}
              observe={rows.observe}
              onSelect={onSelect}
            />
          ))}
        </Stack>
      </ScrollArea>
    </Card>
  );
}
