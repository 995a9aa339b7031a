import { Stack } from '@mantine/core';
import { useJournal } from '../../data/journal/useJournal';
import { NoteEditor } from '../editor/NoteEditor';
import { PhotoGallery } from '../gallery/PhotoGallery';
import { captureTitle } from '../gallery/photoFiles';
import { NoteSection } from '../widgets/NoteSection';
import { TagFields } from '../widgets/TagFields';

/** The day's own journal: its tags, its note and its photos. A day has no execution rating. */
export function DayJournal({ day }: { day: string }) {
  const { getNote, patchNote, addPhotos } = useJournal();
  const note = getNote('day', day);
  return (
    <Stack gap="sm">
      <NoteSection title="Etiquetas del día">
        <TagFields
          scope="day"
          value={note.tagIds}
          values={note.tagValues}
          onChange={(tagIds, tagValues) => void patchNote('day', day, { tagIds, tagValues })}
        />
      </NoteSection>
      <NoteSection title="Notas del día">
        <NoteEditor
          scope="day"
          refId={day}
          content={note.content}
          placeholder="Plan pre-mercado, contexto, cómo te has sentido, qué mejorar…"
          onSave={(content) => void patchNote('day', day, { content })}
          onImages={(files) => void addPhotos('day', day, files, captureTitle())}
        />
      </NoteSection>
      <NoteSection title="Fotos del día">
        <PhotoGallery scope="day" refId={day} />
      </NoteSection>
    </Stack>
  );
}
