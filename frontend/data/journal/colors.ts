import { itemAt } from '../list/itemAt';
import type { Note, Tag, TagValueRanges } from './types';

/** Families that new tags receive in turn, with shade 6 of the standard palette. */
export const tagPalette = [
  ['blue', '#228be6'],
  ['grape', '#be4bdb'],
  ['teal', '#12b886'],
  ['orange', '#fd7e14'],
  ['pink', '#e64980'],
  ['cyan', '#15aabf'],
  ['lime', '#82c91e'],
  ['violet', '#7950f2'],
  ['yellow', '#fab005'],
  ['indigo', '#4c6ef5'],
  ['red', '#fa5252'],
  ['green', '#40c057'],
] as const;

const GREY = '#868e96';
const shade6 = new Map<string, string>([...tagPalette, ['gray', GREY], ['dark', '#2e2e2e']]);

/** A palette family name by the count of tags already there. */
export const paletteColor = (tagCount: number): string => itemAt(tagPalette, tagCount % tagPalette.length)[0];

/** Hex colours pass; a family becomes its standard shade 6, an unknown name grey. */
export function colorHex(color: string): string {
  if (color.startsWith('#')) return color;
  return shade6.get(color) ?? GREY;
}

/** Hex colours pass; a family becomes the theme's shade 6, so teal and red follow the user's profit and loss colours. */
export function colorVar(color: string): string {
  return color.startsWith('#') ? color : `var(--mantine-color-${color}-6)`;
}

const channel = (hex: string, at: number) => parseInt(hex.slice(at, at + 2), 16);
const toHex2 = (value: number) => value.toString(16).padStart(2, '0');

/** a + (b − a) × fraction per channel, rounded halves up. */
export function mixColors(a: string, b: string, fraction: number): string {
  const from = colorHex(a);
  const to = colorHex(b);
  let out = '#';
  for (const at of [1, 3, 5]) {
    const start = channel(from, at);
    out += toHex2(Math.round(start + (channel(to, at) - start) * fraction));
  }
  return out;
}

/** Smallest and largest finite value of each tag over the notes. */
export function numberTagRanges(notes: Iterable<Note>): TagValueRanges {
  const ranges: TagValueRanges = new Map();
  for (const note of notes) {
    for (const [id, value] of Object.entries(note.tagValues)) {
      if (typeof value !== 'number' || !Number.isFinite(value)) continue;
      const tagId = Number(id);
      const range = ranges.get(tagId);
      if (!range) ranges.set(tagId, [value, value]);
      else if (value < range[0]) range[0] = value;
      else if (value > range[1]) range[1] = value;
    }
  }
  return ranges;
}

/** The colour of a tag with a value: its place along the tag's gradient among every value seen. */
export function numberTagColor(tag: Tag, value: number | null | undefined, ranges: TagValueRanges): string {
  if (tag.kind !== 'number' || !tag.color_to || value == null) return tag.color;
  const range = ranges.get(tag.id);
  if (!range || range[0] === range[1]) return mixColors(tag.color, tag.color_to, 0.5);
  const fraction = (value - range[0]) / (range[1] - range[0]);
  return mixColors(tag.color, tag.color_to, Math.min(1, Math.max(0, fraction)));
}
