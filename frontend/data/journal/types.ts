// Records of the journal as the stores and the provider hold them.

export type NoteScope = 'trade' | 'day';
export type TagKind = 'text' | 'number';
export type GroupScope = 'trade' | 'day' | 'both';

export interface Tag {
  id: number;
  name: string;
  /** A palette family name or "#rrggbb". */
  color: string;
  group_id: number | null;
  kind: TagKind;
  /** Gradient end (the highest value) of a number tag, or null. */
  color_to: string | null;
  /** Other spoken forms, comma separated, or null. */
  aliases: string | null;
}

export interface TagGroup {
  id: number;
  name: string;
  scope: GroupScope;
  /** 1 when a note carries at most one tag of the group. */
  single: number;
}

export interface Note {
  scope: NoteScope;
  /** Trade reference or day "YYYY-MM-DD". */
  ref: string;
  /** The rich-text document as JSON text. */
  content: string | null;
  rating: number | null;
  /** Epoch ms of the last save; 0 for a note never saved. */
  updated_at: number;
  tagIds: number[];
  /** Value of each number tag on this note, by tag id. */
  tagValues: Record<number, number>;
}

export interface Mistake {
  day: string;
  account: string;
  /** Trade reference, or null for the older per-day form. */
  trade: string | null;
  ideal_pnl: number | null;
}

export interface Photo {
  id: string;
  /** "attachment:" + file name. */
  ref: string;
  title: string;
  created_at: number;
}

/** Smallest and largest value seen per number tag. */
export type TagValueRanges = Map<number, [number, number]>;
