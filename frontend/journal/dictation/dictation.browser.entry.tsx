// Browser-test page, bundled by dictation.browser.test.ts only (never part of the app's build): the dictation
// settings section above a day note whose toolbar carries the microphone, over the fake desktop host.
import { Container, Stack } from '@mantine/core';
import '@mantine/core/styles.css';
import { Notifications } from '@mantine/notifications';
import '@mantine/notifications/styles.css';
import '@mantine/tiptap/styles.css';
import { useMemo, useState } from 'react';
import { createRoot } from 'react-dom/client';
import '../../../assets/tavlo.css';
import type { Note } from '../../data/journal/types';
import { JournalContext, type JournalContextValue } from '../../data/journal/useJournal';
import { ThemeRoot } from '../../shell/ThemeRoot';
import { NoteEditor } from '../editor/NoteEditor';
import { VoiceSection } from './DictationSection';

const emptyNote = {
  scope: 'day',
  ref: '2024-03-11',
  tagIds: [],
  tagValues: {},
  rating: null,
  content: null,
} as unknown as Note;

function Page() {
  const [note, setNote] = useState(emptyNote);
  const journal = useMemo(
    () =>
      ({
        loaded: true,
        tags: [],
        groups: [],
        getNote: () => note,
        patchNote: async (_scope: string, _ref: string, partial: Partial<Note>) =>
          setNote((old) => ({ ...old, ...partial })),
      }) as unknown as JournalContextValue,
    [note],
  );
  return (
    <JournalContext.Provider value={journal}>
      <Container size="md" py="lg">
        <Stack>
          <VoiceSection />
          <NoteEditor scope="day" refId="2024-03-11" content={null} onSave={() => undefined} />
        </Stack>
      </Container>
    </JournalContext.Provider>
  );
}

createRoot(document.getElementById('root')!).render(
  <ThemeRoot>
    <Notifications />
    <Page />
  </ThemeRoot>,
);
