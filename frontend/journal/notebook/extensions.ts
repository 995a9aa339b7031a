// The editing facilities of a notebook page.
import Image from '@tiptap/extension-image';
import { CodeBlockLowlight } from '@tiptap/extension-code-block-lowlight';
import { Table, TableCell, TableHeader, TableRow } from '@tiptap/extension-table';
import TaskItem from '@tiptap/extension-task-item';
import TaskList from '@tiptap/extension-task-list';
import { Placeholder } from '@tiptap/extensions';
import StarterKit from '@tiptap/starter-kit';
import type { Extensions } from '@tiptap/react';
import { common, createLowlight } from 'lowlight';
import { Highlight } from '../editor/highlight';
import { CodeBlockPaste } from './codeBlockPaste';
import { TextStyle } from './textStyle';

export const PLACEHOLDER = 'Escribe tus apuntes… pega capturas o código con Ctrl+V';

const lowlight = createLowlight(common);

/** A picture whose width is kept as a style width ("25%", "50%", "75%" or what pasted rich text brought). */
const ResizableImage = Image.extend({
  addAttributes() {
    return {
      ...this.parent?.(),
      width: {
        default: null,
        parseHTML: (element: HTMLElement) => element.style.width || element.getAttribute('width') || null,
        renderHTML: (attributes: { width?: string | null }) =>
          attributes.width ? { style: `width: ${attributes.width}` } : {},
      },
    };
  },
});

export const pageExtensions = (): Extensions => [
  StarterKit.configure({ codeBlock: false, link: { openOnClick: true, autolink: true, linkOnPaste: true } }),
  CodeBlockLowlight.configure({ lowlight }),
  CodeBlockPaste,
  TaskList,
  TaskItem.configure({ nested: true }),
  Table.configure({ resizable: false }),
  TableRow,
  TableHeader,
  TableCell,
  ResizableImage,
  Highlight,
  TextStyle,
  Placeholder.configure({ placeholder: PLACEHOLDER }),
];
