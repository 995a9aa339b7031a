// Browser-test page, bundled by noteEditor.browser.test.ts only (never part of the app's build): a day's note and
// its photo gallery in the program's theme over an in-memory journal.
import { Box, Stack, Title } from '@mantine/core';
import '@mantine/core/styles.css';
import '@mantine/tiptap/styles.css';
import { useMemo, useState } from 'react';
import { createRoot } from 'react-dom/client';
import '../../../assets/tavlo.css';
import type { Photo } from '../../data/journal/types';
import { JournalContext, type JournalContextValue } from '../../data/journal/useJournal';
import { ThemeRoot } from '../../shell/ThemeRoot';
import { pastedPhotos } from '../../testing/pastedPhotos';
import { PhotoGallery } from '../gallery/PhotoGallery';
import { captureTitle } from '../gallery/photoFiles';
import { NoteEditor } from './NoteEditor';

const chart = (colour: string) =>
  `data:image/svg+xml,${encodeURIComponent(`<svg xmlns="http://www.w3.org/2000/svg" width="336" height="200"><rect width="336" height="200" fill="#1f2430"/><polyline points="0,160 60,120 110,140 170,70 230,90 336,30" fill="none" stroke="${colour}" stroke-width="6"/></svg>`)}`;

const stored = JSON.stringify({
  type: 'doc',
  content: [
    { type: 'heading', attrs: { level: 2 }, content: [{ type: 'text', text: 'Plan del día' }] },
    {
      type: 'bulletList',
      content: [
        {
          type: 'listItem',
          content: [{ type: 'paragraph', content: [{ type: 'text', text: 'Esperar la apertura' }] }],
        },
        {
          type: 'listItem',
          content: [
            { type: 'paragraph', content: [{ type: 'text', text: 'Ruptura del POC', marks: [{ type: 'highlight' }] }] },
          ],
        },
      ],
    },
  ],
});

function Day() {
  const [photos, setPhotos] = useState<Photo[]>([
    { id: 'a', ref: chart('#20c997'), title: 'Pre-market', created_at: 1 },
    { id: 'b', ref: chart('#ff6b6b'), title: '', created_at: 2 },
  ]);
  const [saved, setSaved] = useState('');
  const journal = useMemo(
    () =>
      ({
        getPhotos: () => photos,
        addPhotos: async (_scope: string, _ref: string, files: File[], title: string) =>
          setPhotos((list) => [...list, ...pastedPhotos(files, title)]),
        setPhotoTitle: async (_scope: string, _ref: string, id: string, title: string) =>
          setPhotos((list) => list.map((photo) => (photo.id === id ? { ...photo, title } : photo))),
        deletePhoto: async (_scope: string, _ref: string, id: string) =>
          setPhotos((list) => list.filter((photo) => photo.id !== id)),
      }) as unknown as JournalContextValue,
    [photos],
  );
  return (
    <JournalContext.Provider value={journal}>
      <Stack p="lg" gap="md" maw={900}>
        <Title order={5}>Notas del día</Title>
        <NoteEditor
          scope="day"
          refId="2024-03-11"
          content={stored}
          onSave={setSaved}
          onImages={(files) => void journal.addPhotos('day', '2024-03-11', files, captureTitle())}
        />
        <Title order={5}>Fotos del día</Title>
        <PhotoGallery scope="day" refId="2024-03-11" />
        <Box data-testid="saved" hidden>
          {saved}
        </Box>
      </Stack>
    </JournalContext.Provider>
  );
}

createRoot(document.getElementById('root')!).render(
  <ThemeRoot>
    <Day />
  </ThemeRoot>,
);
