// Marks on a note the tags that a dictated text names, and offers to take them back for a few seconds.
import { Button, Group, Text } from '@mantine/core';
import { notifications } from '@mantine/notifications';
import { useCallback } from 'react';
import { groupsForScope } from '../../data/journal/tagGroups';
import { tagLabel } from '../../data/journal/tags';
import type { NoteScope } from '../../data/journal/types';
import { useJournal } from '../../data/journal/useJournal';
import { detectTags } from './detectTags';

export const UNDO_WINDOW_MS = 8000;

export type DictationTagger = (scope: NoteScope, ref: string, text: string) => Promise<void>;

export function useDictationTagger(): DictationTagger {
  const { tags, groups, getNote, patchNote } = useJournal();

  return useCallback(
    async (scope, ref, text) => {
      const note = getNote(scope, ref);
      const before = { tagIds: note.tagIds, tagValues: note.tagValues };
      const found = detectTags(text, tags, groupsForScope(groups, scope), note);
      if (found.added.length === 0) return;
      await patchNote(scope, ref, { tagIds: found.tagIds, tagValues: found.tagValues });

      const id = `autotag-${Date.now()}`;
      const undo = () => {
        notifications.hide(id);
        void patchNote(scope, ref, before);
      };
      notifications.show({
        id,
        color: 'teal',
        autoClose: UNDO_WINDOW_MS,
        title: 'Etiquetas marcadas por lo que has dictado',
        message: (
          <Group wrap="nowrap" justify="space-between" gap="sm">
            <Text size="sm">{found.added.map(({ tag, value }) => tagLabel(tag, value)).join(', ')}</Text>
            <Button size="xs" variant="light" onClick={undo}>
              Deshacer
            </Button>
          </Group>
        ),
      });
    },
    [tags, groups, getNote, patchNote],
  );
}
