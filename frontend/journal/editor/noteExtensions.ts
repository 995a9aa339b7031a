// The editing facilities of a journal note; the node and mark names are part of the stored format.
import type { Extensions } from '@tiptap/core';
import Image from '@tiptap/extension-image';
import TaskItem from '@tiptap/extension-task-item';
import TaskList from '@tiptap/extension-task-list';
import { Placeholder } from '@tiptap/extensions';
import StarterKit from '@tiptap/starter-kit';
import { Highlight } from './highlight';

export function noteExtensions(placeholder: string): Extensions {
  return [
    StarterKit.configure({ link: { openOnClick: false } }),
    Highlight,
    TaskList,
    TaskItem.configure({ nested: true }),
    Image,
    Placeholder.configure({ placeholder }),
  ];
}
