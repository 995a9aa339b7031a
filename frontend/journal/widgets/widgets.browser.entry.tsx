// Browser-test page, bundled by widgets.browser.test.ts only (never part of the app's build): the journal widgets in
// the program's theme over an in-memory journal.
import { Box, Stack, Title } from '@mantine/core';
import '@mantine/core/styles.css';
import { useMemo, useState } from 'react';
import { createRoot } from 'react-dom/client';
import '../../../assets/tavlo.css';
import { dayMistakeKey, mistakeKey, tradeMistakeKey } from '../../data/journal/refs';
import type { Mistake, Tag, TagGroup } from '../../data/journal/types';
import { JournalContext, type JournalContextValue } from '../../data/journal/useJournal';
import { TavloContext, type TavloContextValue } from '../../data/tavlo/tavloContext';
import { ThemeRoot } from '../../shell/ThemeRoot';
import { LegacyMistakeNotice } from './LegacyMistakeNotice';
import { RatingPicker } from './RatingPicker';
import { TagFields } from './TagFields';
import { TradeMistakeEditor } from './TradeMistakeEditor';
import { trade } from '../../testing/fixtures/journalTrades';

const groups: TagGroup[] = [
  { id: 1, name: 'ATR', scope: 'both', single: 0 },
  { id: 2, name: 'Setup', scope: 'trade', single: 0 },
];
const initialTags: Tag[] = [
  { id: 1, name: 'ATR', color: 'teal', color_to: null, group_id: 1, kind: 'number', aliases: null },
  { id: 2, name: 'Delta', color: '#e64980', color_to: null, group_id: 2, kind: 'number', aliases: null },
  { id: 3, name: 'Ruptura', color: 'blue', color_to: null, group_id: 2, kind: 'text', aliases: null },
  { id: 4, name: 'POC', color: 'grape', color_to: null, group_id: null, kind: 'text', aliases: null },
];

const lost = trade('rithmic/acc01|NQH4|1', { netPnl: -200 });
const trades = [
  lost,
  trade('rithmic/acc01|ESH4|2', {
    root: 'ES',
    side: 'short',
    netPnl: 85.5,
    entryTime: new Date(2024, 2, 11, 10, 15).getTime(),
  }),
  trade('rithmic/acc02|NQH4|3', { account: 'rithmic/acc02', netPnl: 310 }),
];
const labels: Record<string, string> = { 'rithmic/acc01': 'Evaluación 50K', 'rithmic/acc02': 'Fondeada 1' };
const tavlo = {
  ready: true,
  trades,
  accountLabel: (key: string) => labels[key] ?? key,
} as unknown as TavloContextValue;

const startMistakes: Mistake[] = [
  { day: lost.day, account: lost.account, trade: 'acc01|NQH4|1', ideal_pnl: -50 },
  { day: '2024-03-11', account: 'rithmic/acc01', trade: null, ideal_pnl: 300 },
  { day: '2024-03-11', account: 'rithmic/acc02', trade: null, ideal_pnl: null },
];

function Widgets() {
  const [tags, setTags] = useState(initialTags);
  const [mistakes, setMistakes] = useState(new Map(startMistakes.map((mistake) => [mistakeKey(mistake), mistake])));
  const [note, setNote] = useState({
    ids: [4, 3, 1],
    values: { 1: 12.5 } as Record<number, number>,
    rating: 4 as number | null,
  });

  const journal = useMemo(
    () =>
      ({
        loaded: true,
        tags,
        groups,
        mistakes,
        tagColorOf: (tag: Tag) => tag.color,
        addGroup: async () => groups[0],
        ensureTag: async (name: string, groupId: number | null) => {
          const known = tags.find((tag) => tag.name.toLowerCase() === name.trim().toLowerCase());
          if (known) return known;
          const tag: Tag = {
            id: tags.length + 1,
            name: name.trim(),
            color: 'orange',
            color_to: null,
            group_id: groupId,
            kind: 'text',
            aliases: null,
          };
          setTags((list) => [...list, tag]);
          return tag;
        },
        setMistake: async (mistake: Mistake, value: { ideal_pnl?: number | null } | null) => {
          const stored = {
            ...mistake,
            trade: mistake.trade && tradeMistakeKey(mistake.trade).slice(6),
            ideal_pnl: value?.ideal_pnl ?? null,
          };
          setMistakes((map) => {
            const next = new Map(map);
            if (value) next.set(mistakeKey(stored), stored);
            else
              next.delete(mistake.trade ? tradeMistakeKey(mistake.trade) : dayMistakeKey(mistake.day, mistake.account));
            return next;
          });
        },
      }) as unknown as JournalContextValue,
    [tags, mistakes],
  );

  return (
    <JournalContext.Provider value={journal}>
      <Stack p="lg" gap="lg" maw={1100}>
        <Title order={5}>Etiquetas</Title>
        <TagFields
          scope="trade"
          value={note.ids}
          values={note.values}
          onChange={(ids, values) => setNote({ ...note, ids, values })}
        />
        <Title order={5}>Ejecución</Title>
        <RatingPicker value={note.rating} onChange={(rating) => setNote({ ...note, rating })} />
        <Title order={5}>Error</Title>
        <TradeMistakeEditor trade={lost} />
        <Box data-testid="stored" hidden>
          {JSON.stringify(note)}
        </Box>
        <LegacyMistakeNotice day="2024-03-11" trades={trades} />
      </Stack>
    </JournalContext.Provider>
  );
}

createRoot(document.getElementById('root')!).render(
  <ThemeRoot>
    <TavloContext.Provider value={tavlo}>
      <Widgets />
    </TavloContext.Provider>
  </ThemeRoot>,
);
