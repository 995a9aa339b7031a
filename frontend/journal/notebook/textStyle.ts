// The text-style mark of notebook pages: it carries the colour the toolbar sets, and the styles pasted rich text brings.
import { Mark, mergeAttributes } from '@tiptap/core';

declare module '@tiptap/core' {
  interface Commands<ReturnType> {
    textStyle: {
      setColor: (color: string) => ReturnType;
      unsetColor: () => ReturnType;
    };
  }
}

const STYLE_ATTRIBUTES = {
  color: 'color',
  backgroundColor: 'background-color',
  fontFamily: 'font-family',
  fontSize: 'font-size',
  lineHeight: 'line-height',
} as const;

export const TextStyle = Mark.create({
  name: 'textStyle',
  priority: 101,
  addAttributes() {
    return Object.fromEntries(
      Object.entries(STYLE_ATTRIBUTES).map(([attribute, property]) => [
        attribute,
        {
          default: null,
          parseHTML: (element: HTMLElement) => element.style.getPropertyValue(property) || null,
          renderHTML: (attributes: Record<string, unknown>) =>
            attributes[attribute] ? { style: `${property}: ${String(attributes[attribute])}` } : {},
        },
      ]),
    );
  },
  parseHTML: () => [{ tag: 'span', getAttrs: (element) => (element.hasAttribute('style') ? {} : false) }],
  renderHTML: ({ HTMLAttributes }) => ['span', mergeAttributes(HTMLAttributes), 0],
  addCommands() {
    return {
      setColor:
        (color) =>
        ({ chain }) =>
          chain().setMark(this.name, { color }).run(),
      // Drops the colour, then any text-style mark left without a single style.
      unsetColor:
        () =>
        ({ tr, dispatch }) => {
          const type = this.type;
          const { from, to } = tr.selection;
          tr.doc.nodesBetween(from, to, (node, pos) => {
            for (const mark of node.marks) {
              if (mark.type !== type) continue;
              const rest = { ...mark.attrs, color: null };
              const start = Math.max(pos, from);
              const end = Math.min(pos + node.nodeSize, to);
              tr.removeMark(start, end, type);
              if (Object.values(rest).some((value) => value != null)) tr.addMark(start, end, type.create(rest));
            }
          });
          if (from === to) tr.removeStoredMark(type);
          dispatch?.(tr);
          return true;
        },
    };
  },
});
