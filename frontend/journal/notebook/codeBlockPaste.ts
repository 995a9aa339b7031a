// Pasted program code becomes one code block; inside a code block the ordinary paste puts the text into it.
import { Extension } from '@tiptap/core';
import { Plugin } from '@tiptap/pm/state';
import { codePaste } from './codePaste';

export const CodeBlockPaste = Extension.create({
  name: 'codeBlockPaste',
  // After the pictures of a paste (1100), before the framework's own rules, the code block's among them.
  priority: 1050,
  addProseMirrorPlugins() {
    const { editor } = this;
    return [
      new Plugin({
        props: {
          handlePaste(view, event) {
            const data = event.clipboardData;
            if (!data || view.state.selection.$from.parent.type.name === 'codeBlock') return false;
            const text = data.getData('text/plain');
            const code = codePaste(text, data.getData('vscode-editor-data') || undefined);
            if (!code) return false;
            const block = { type: 'codeBlock', attrs: { language: code.language }, content: [{ type: 'text', text }] };
            editor.chain().focus().insertContent(block).run();
            return true;
          },
        },
      }),
    ];
  },
});
