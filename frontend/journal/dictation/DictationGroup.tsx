// The note editor's dictation group: the microphone, whose every dictated text also goes to the tagger.
import { RichTextEditor } from '@mantine/tiptap';
import type { Editor } from '@tiptap/react';
import type { NoteScope } from '../../data/journal/types';
import { DictationButton } from './DictationButton';
import { useDictationTagger } from './useDictationTagger';

export function DictationGroup({ editor, scope, refId }: { editor: Editor | null; scope: NoteScope; refId: string }) {
  const tag = useDictationTagger();
  return (
    <RichTextEditor.ControlsGroup>
      <DictationButton editor={editor} onText={(text) => void tag(scope, refId, text)} />
    </RichTextEditor.ControlsGroup>
  );
}
