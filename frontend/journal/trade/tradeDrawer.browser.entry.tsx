// Browser-test page, bundled by tradeDrawer.browser.test.ts only (never part of the app's build): the trade drawer
// open on a closed trade, in the program's theme over an in-memory journal.
import { Button } from '@mantine/core';
import '@mantine/core/styles.css';
import '@mantine/tiptap/styles.css';
import { useMemo, useState } from 'react';
import { createRoot } from 'react-dom/client';
import '../../../assets/tavlo.css';
import type { Note, Photo, Tag, TagGroup } from '../../data/journal/types';
import { JournalContext, type JournalContextValue } from '../../data/journal/useJournal';
import { TavloContext, type TavloContextValue } from '../../data/tavlo/tavloContext';
import { ThemeRoot } from '../../shell/ThemeRoot';
import { pastedPhotos } from '../../testing/pastedPhotos';
import { trade } from '../../testing/fixtures/journalTrades';
import { TradeDrawer } from './TradeDrawer';

const chart = (colour: string) =>
  `data:image/svg+xml,${encodeURIComponent(`<svg xmlns="http://www.w3.org/2000/svg" width="336" height="200"><rect width="336" height="200" fill="#1f2430"/><polyline points="0,160 60,120 110,140 170,70 230,90 336,30" fill="none" stroke="${colour}" stroke-width="6"/></svg>`)}`;

const shown = trade('rithmic/acc01|NQH4|1', {
  side: 'short',
  qty: 2,
  closedQty: 2,
  entryPrice: 18_240.5,
  exitPrice: 18_243.5,
  points: -6,
  netPnl: -127.5,
  commission: 7.5,
  mae: 4.25,
  mfe: 1.5,
  exitTime: new Date(2024, 2, 11, 9, 42, 17).getTime(),
});
const tavlo = {
  ready: true,
  trades: [shown],
  accounts: [],
  accountLabel: () => 'Evaluación 50K',
} as unknown as TavloContextValue;
const groups: TagGroup[] = [{ id: 1, name: 'Setup', scope: 'trade', single: 0 }];
const tags: Tag[] = [
  { id: 1, name: 'Ruptura', color: 'blue', color_to: null, group_id: 1, kind: 'text', aliases: null },
  { id: 2, name: 'POC', color: 'grape', color_to: null, group_id: null, kind: 'text', aliases: null },
];
const startNote: Note = {
  scope: 'trade',
  ref: 'acc01|NQH4|1',
  tagIds: [1, 2],
  tagValues: {},
  rating: 2,
  content: null,
} as unknown as Note;

function Page() {
  const [open, setOpen] = useState(true);
  const [note, setNote] = useState(startNote);
  const [photos, setPhotos] = useState<Photo[]>([{ id: 'a', ref: chart('#ff6b6b'), title: 'Entrada', created_at: 1 }]);
  const journal = useMemo(
    () =>
      ({
        loaded: true,
        tags,
        groups,
        mistakes: new Map(),
        tagColorOf: (tag: Tag) => tag.color,
        getNote: () => note,
        patchNote: async (_scope: string, _ref: string, partial: Partial<Note>) =>
          setNote((old) => ({ ...old, ...partial })),
        getPhotos: () => photos,
        addPhotos: async (_scope: string, _ref: string, files: File[], title: string) =>
          setPhotos((list) => [...list, ...pastedPhotos(files, title)]),
        setPhotoTitle: async () => undefined,
        deletePhoto: async () => undefined,
      }) as unknown as JournalContextValue,
    [note, photos],
  );
  return (
    <JournalContext.Provider value={journal}>
      <Button m="lg" onClick={() => setOpen(true)}>
        Abrir
      </Button>
      <TradeDrawer trade={open ? shown : null} onClose={() => setOpen(false)} />
    </JournalContext.Provider>
  );
}

createRoot(document.getElementById('root')!).render(
  <ThemeRoot>
    <TavloContext.Provider value={tavlo}>
      <Page />
    </TavloContext.Provider>
  </ThemeRoot>,
);
