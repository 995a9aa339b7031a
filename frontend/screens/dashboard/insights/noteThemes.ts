// Themes the trader writes about in the notes, found by patterns over the folded text of a day.

export type NoteThemeId = 'early-exit' | 'fear' | 'fomo' | 'impatience' | 'overtrading' | 'stop' | 'discipline';

export interface NoteTheme {
  id: NoteThemeId;
  label: string;
  pattern: RegExp;
}

/** Lower case without accents, so "Pánico" and "PANICO" both read "panico". */
export const foldAccents = (text: string): string =>
  text
    .toLowerCase()
    .normalize('NFD')
    .replace(/[\u0300-\u036f]/g, '');

// Patterns see folded text only, hence lower case and no accents in them.
export const earlyExitTheme: NoteTheme = {
  id: 'early-exit',
  label: 'asegurar o salir pronto',
  pattern:
    /\b(break ?even|breakeven|be\b|asegur\w*|sali\w* pronto|cerr\w* pronto|recog\w* pronto|me sali|corte? pronto)/,
};

export const noteThemes: readonly NoteTheme[] = [
  earlyExitTheme,
  { id: 'fear', label: 'miedo o nervios', pattern: /\b(miedo|nervio\w*|ansiedad|ansios\w*|panico|inseguri\w*|dud\w*)/ },
  { id: 'fomo', label: 'FOMO o entrar tarde', pattern: /\b(fomo|persegui\w*|entre tarde|llegue tarde|perseguir)/ },
  {
    id: 'impatience',
    label: 'impaciencia o anticiparte',
    pattern: /\b(impacien\w*|me adelante|anticip\w*|sin confirmacion|no espere|antes de tiempo|precipit\w*)/,
  },
  {
    id: 'overtrading',
    label: 'sobreoperar',
    pattern: /\b(sobreoper\w*|overtrad\w*|demasiados trades|demasiadas operaciones|venganza|revenge|recuperar)/,
  },
  {
    id: 'stop',
    label: 'mover o saltarte el stop',
    pattern: /\b(mov\w* el stop|quit\w* el stop|sin stop|aguant\w*|promedi\w*)/,
  },
  {
    id: 'discipline',
    label: 'seguir el plan',
    pattern: /\b(segui el plan|disciplin\w*|respete|paciencia|bien ejecutad\w*)/,
  },
];
