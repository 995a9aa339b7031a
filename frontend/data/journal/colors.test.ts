import { describe, expect, it } from 'vitest';
import { colorHex, colorVar, mixColors, numberTagColor, numberTagRanges, paletteColor } from './colors';
import { emptyNote } from './notes';
import type { Tag } from './types';

const atr: Tag = {
  id: 7,
  name: 'ATR',
  color: '#000000',
  group_id: null,
  kind: 'number',
  color_to: '#ffffff',
  aliases: null,
};

describe('colours', () => {
  it.each([
    ['#123abc', '#123abc', '#123abc'],
    ['teal', '#12b886', 'var(--mantine-color-teal-6)'],
    ['gray', '#868e96', 'var(--mantine-color-gray-6)'],
    ['brown', '#868e96', 'var(--mantine-color-brown-6)'],
  ])('%s is drawn as %s in hex and %s in the theme', (color, hex, cssVar) => {
    expect(colorHex(color)).toBe(hex);
    expect(colorVar(color)).toBe(cssVar);
  });

  it.each([
    ['#000000', '#ffffff', 0.5, '#808080'],
    ['#000000', '#ffffff', 0, '#000000'],
    ['blue', 'red', 1, '#fa5252'],
    ['#0a0a0a', '#0b0b0b', 0.5, '#0b0b0b'],
  ])('mixes %s and %s at %d into %s, halves rounded up', (a, b, fraction, mixed) => {
    expect(mixColors(a, b, fraction)).toBe(mixed);
  });

  it('hands out the twelve palette families in turn', () => {
    expect([0, 1, 11, 12, 25].map(paletteColor)).toEqual(['blue', 'grape', 'green', 'blue', 'grape']);
  });
});

describe('number tag colours', () => {
  const noteWith = (values: Record<number, number>) => ({ ...emptyNote('day', 'x'), tagValues: values });
  const ranges = numberTagRanges([noteWith({ 7: 10 }), noteWith({ 7: 30, 8: 1 }), noteWith({ 7: 20, 8: Number.NaN })]);

  it('gathers the smallest and largest finite value per tag', () => {
    expect([...ranges]).toEqual([
      [7, [10, 30]],
      [8, [1, 1]],
    ]);
  });

  it.each([
    ['the start below the range', 5, ranges, '#000000'],
    ['the end above it', 99, ranges, '#ffffff'],
    ['its place inside it', 25, ranges, '#bfbfbf'],
    ['the midpoint for a range of one value', 35, new Map([[7, [35, 35]]]), '#808080'],
    ['the midpoint without a range', 35, new Map(), '#808080'],
    ['its own colour without a value', null, ranges, '#000000'],
  ] as const)('gives %s', (_case, value, within, color) => {
    expect(numberTagColor(atr, value, new Map(within as Map<number, [number, number]>))).toBe(color);
  });

  it('keeps the colour of a text tag or of a number tag without a gradient', () => {
    expect(numberTagColor({ ...atr, kind: 'text' }, 30, ranges)).toBe('#000000');
    expect(numberTagColor({ ...atr, color_to: null }, 30, ranges)).toBe('#000000');
  });
});
