// Which plain-text pastes become a code block, and in which language.
import { looksLikeCode } from './looksLikeCode';

/** The language of the code editor's clipboard record; undefined when there is none or it cannot be read. */
function recordLanguage(record: string | undefined): string | null | undefined {
  if (!record) return undefined;
  try {
    const mode = (JSON.parse(record) as { mode?: unknown } | null)?.mode;
    return typeof mode === 'string' ? mode : null;
  } catch {
    return undefined;
  }
}

/**
 * The code block to insert for a paste of `text` (with the code editor's "vscode-editor-data" record, if any),
 * or null when the ordinary paste should run.
 */
export function codePaste(text: string, record: string | undefined): { language: string | null } | null {
  const language = recordLanguage(record);
  const fromCodeEditor = language !== undefined && /\S/.test(text) && text.includes('\n');
  if (fromCodeEditor) return { language };
  return looksLikeCode(text) ? { language: null } : null;
}
