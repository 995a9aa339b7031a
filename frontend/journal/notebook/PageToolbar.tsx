// The page editor's toolbar; redrawn with every transaction, so the table and picture groups follow the cursor.
import { Tooltip } from '@mantine/core';
import { RichTextEditor } from '@mantine/tiptap';
import { IconPhoto } from '@tabler/icons-react';
import type { Editor } from '@tiptap/react';
import { HistoryGroup, ListControls, TextMarkControls } from '../editor/toolbarControls';

export const TEXT_COLORS = ['#f2f2f2', '#c9a84d', '#20c997', '#ff6b6b', '#339af0', '#fd7e14', '#9775fa', '#868e96'];

/** The picture widths offered; "100%" stands for a picture without a width of its own. */
const WIDTHS = ['25%', '50%', '75%', '100%'] as const;

function WidthButtons({ editor }: { editor: Editor }) {
  const current = (editor.getAttributes('image').width as string | null) ?? '100%';
  return WIDTHS.map((width) => (
    <Tooltip key={width} label={`Ancho ${width}`}>
      <RichTextEditor.Control
        aria-label={`Ancho ${width}`}
        active={current === width}
        onClick={() =>
          editor
            .chain()
            .focus()
            .updateAttributes('image', { width: width === '100%' ? null : width })
            .run()
        }
        style={{ fontSize: 11, paddingInline: 6, width: 'auto' }}
      >
        {width}
      </RichTextEditor.Control>
    </Tooltip>
  ));
}

export function PageToolbar({ editor, onInsertPicture }: { editor: Editor; onInsertPicture: () => void }) {
  return (
    <RichTextEditor.Toolbar sticky stickyOffset={0}>
      <RichTextEditor.ControlsGroup>
        <RichTextEditor.H1 />
        <RichTextEditor.H2 />
        <RichTextEditor.H3 />
      </RichTextEditor.ControlsGroup>
      <RichTextEditor.ControlsGroup>
        <TextMarkControls />
        <RichTextEditor.ColorPicker colors={TEXT_COLORS} />
        <RichTextEditor.UnsetColor />
        <RichTextEditor.ClearFormatting />
      </RichTextEditor.ControlsGroup>
      <RichTextEditor.ControlsGroup>
        <ListControls />
        <RichTextEditor.CodeBlock />
        <RichTextEditor.Hr />
      </RichTextEditor.ControlsGroup>
      <RichTextEditor.ControlsGroup>
        <RichTextEditor.Link />
        <RichTextEditor.Unlink />
        <Tooltip label="Insertar imagen">
          <RichTextEditor.Control aria-label="Insertar imagen" onClick={onInsertPicture}>
            <IconPhoto size={16} stroke={1.5} />
          </RichTextEditor.Control>
        </Tooltip>
        <RichTextEditor.TableInsert withHeaderRow />
      </RichTextEditor.ControlsGroup>
      {editor.isActive('table') && (
        <RichTextEditor.ControlsGroup>
          <RichTextEditor.TableColumnAfter />
          <RichTextEditor.TableColumnDelete />
          <RichTextEditor.TableRowAfter />
          <RichTextEditor.TableRowDelete />
          <RichTextEditor.TableDelete />
        </RichTextEditor.ControlsGroup>
      )}
      {editor.isActive('image') && (
        <RichTextEditor.ControlsGroup>
          <WidthButtons editor={editor} />
        </RichTextEditor.ControlsGroup>
      )}
      <HistoryGroup />
    </RichTextEditor.Toolbar>
  );
}
