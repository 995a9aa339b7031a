// Toolbar controls that notes and notebook pages offer alike, in the same order.
import { RichTextEditor } from '@mantine/tiptap';

/** Bold, italic, underline, strikethrough and highlight. */
export function TextMarkControls() {
  return (
    <>
      <RichTextEditor.Bold />
      <RichTextEditor.Italic />
      <RichTextEditor.Underline />
      <RichTextEditor.Strikethrough />
      <RichTextEditor.Highlight />
    </>
  );
}

/** Bullet, ordered and task lists, and the blockquote. */
export function ListControls() {
  return (
    <>
      <RichTextEditor.BulletList />
      <RichTextEditor.OrderedList />
      <RichTextEditor.TaskList />
      <RichTextEditor.Blockquote />
    </>
  );
}

/** Undo and redo, the last group of a toolbar. */
export function HistoryGroup() {
  return (
    <RichTextEditor.ControlsGroup>
      <RichTextEditor.Undo />
      <RichTextEditor.Redo />
    </RichTextEditor.ControlsGroup>
  );
}
