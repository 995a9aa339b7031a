import { describe, expect, it } from 'vitest';
import type { Tag } from '../../data/journal/types';
import { readTagValue, tagRow, withRowIds, withTagValue } from './tagValues';

const tag = (id: number, group_id: number | null, kind: Tag['kind'] = 'text'): Tag => ({
  id,
  name: `t${id}`,
  color: 'blue',
  color_to: null,
  group_id,
  kind,
  aliases: null,
});

describe('readTagValue', () => {
  it.each<[number | string, number | null | undefined]>([
    [1.5, 1.5],
    [-2, -2],
    ['', null],
    ['  ', null],
    ['1,', 1],
    ['1,5', 1.5],
    ['-0,', -0],
    ['-', undefined],
    ['abc', undefined],
    [Number.NaN, undefined],
  ])('reads %j as %s', (entry, value) => {
    expect(readTagValue(entry)).toBe(value);
  });
});

describe('withTagValue', () => {
  const note = { ids: [1, 7, 2], values: { 7: 3 } };

  it.each<[string, number | null, number[], Record<number, number>]>([
    ['a new value moves the tag to the end', 4.5, [1, 2, 7], { 7: 4.5 }],
    ['an emptied field takes the tag off', null, [1, 2], {}],
  ])('%s', (_, value, ids, values) => {
    expect(withTagValue(note, 7, value)).toEqual({ ids, values });
    expect(note).toEqual({ ids: [1, 7, 2], values: { 7: 3 } });
  });

  it('adds a tag that was not on the note', () => {
    expect(withTagValue({ ids: [1], values: {} }, 9, 0)).toEqual({ ids: [1, 9], values: { 9: 0 } });
  });
});

describe('tagRow', () => {
  const tags = [tag(1, 10), tag(2, 10, 'number'), tag(3, null), tag(4, 20), tag(5, null, 'number')];
  const noteIds = [4, 3, 99, 1, 2, 5];

  it.each<[string, number | null, number[], number[], number[], number[]]>([
    ['a group', 10, [1], [2], [1], [4, 3, 99, 2, 5]],
    ['the tags without a group', null, [3], [5], [3], [4, 99, 1, 2, 5]],
    ['a group without tags', 30, [], [], [], noteIds],
  ])('splits the note for %s', (_, groupId, text, number, chosen, rest) => {
    const row = tagRow(tags, groupId, noteIds);
    expect(row.textTags.map((t) => t.id)).toEqual(text);
    expect(row.numberTags.map((t) => t.id)).toEqual(number);
    expect(row.chosen).toEqual(chosen);
    expect(row.rest).toEqual(rest);
  });

  it('puts the row after the rest, each id once', () => {
    expect(withRowIds([4, 2], [1, 4, 8])).toEqual([4, 2, 1, 8]);
  });
});
