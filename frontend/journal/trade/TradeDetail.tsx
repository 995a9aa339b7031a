// One trade's figures and its journal: mistake, tags, execution rating, note and photos, all kept by the journal.
import { Box, Divider, Group, Stack, Text } from '@mantine/core';
import type { ReactNode } from 'react';
import type { Trade } from '../../data/deepcharts/types';
import { useJournal } from '../../data/journal/useJournal';
import { NoteEditor } from '../editor/NoteEditor';
import { PhotoGallery } from '../gallery/PhotoGallery';
import { captureTitle } from '../gallery/photoFiles';
import { NoteSection } from '../widgets/NoteSection';
import { RatingPicker } from '../widgets/RatingPicker';
import { TagFields } from '../widgets/TagFields';
import { LayoutGrid } from '../../widgets/LayoutGrid';
import { TradeMistakeEditor } from '../widgets/TradeMistakeEditor';
import { detailDates, detailFigures, type DetailFigure } from './detailFigures';

export interface TradeDetailProps {
  trade: Trade;
  /** The action slot at the end of the dates line. */
  actions: ReactNode;
}

function DetailStat({ label, value, color, bold }: DetailFigure) {
  return (
    <Box>
      <Text size="xs" c="dimmed" tt="uppercase" fw={600}>
        {label}
      </Text>
      <Text fw={bold ? 700 : 600} c={color} style={{ fontVariantNumeric: 'tabular-nums' }}>
        {value}
      </Text>
    </Box>
  );
}

export function TradeDetail({ trade, actions }: TradeDetailProps) {
  const { getNote, patchNote, addPhotos } = useJournal();
  const ref = trade.id;
  const note = getNote('trade', ref);

  return (
    <Stack gap="sm">
      {/* Eight figures in one row only where each has room for a five-digit price; in two rows otherwise. */}
      <LayoutGrid layout="trade-figures">
        {detailFigures(trade).map((figure) => (
          <DetailStat key={figure.label} {...figure} />
        ))}
      </LayoutGrid>
      <Group justify="space-between" wrap="nowrap">
        <Text size="xs" c="dimmed">
          {detailDates(trade)}
        </Text>
        {actions}
      </Group>
      <TradeMistakeEditor trade={trade} />
      <Divider />
      <NoteSection title="Etiquetas">
        <TagFields
          scope="trade"
          value={note.tagIds}
          values={note.tagValues}
          onChange={(tagIds, tagValues) => void patchNote('trade', ref, { tagIds, tagValues })}
        />
      </NoteSection>
      <NoteSection title="Ejecución">
        <RatingPicker value={note.rating} onChange={(rating) => void patchNote('trade', ref, { rating })} />
      </NoteSection>
      <NoteSection title="Notas">
        <NoteEditor
          scope="trade"
          refId={ref}
          content={note.content}
          placeholder="Qué viste, niveles, confirmaciones…"
          onSave={(content) => void patchNote('trade', ref, { content })}
          onImages={(files) => void addPhotos('trade', ref, files, captureTitle())}
        />
      </NoteSection>
      <NoteSection title="Fotos">
        <PhotoGallery scope="trade" refId={ref} />
      </NoteSection>
    </Stack>
  );
}
