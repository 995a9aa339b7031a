import { beforeEach, describe, expect, it } from 'vitest';
import type { Db } from '../db/db';
import { openNodeDb } from '../../testing/testHost';
import {
  createTagGroup,
  deleteTagGroup,
  groupsForScope,
  listTagGroups,
  reorderTagGroups,
  updateTagGroup,
} from './tagGroups';
import { createTag, deleteTag, listTags, migrateNumberTags, tagLabel, updateTag } from './tags';
import type { Tag, TagGroup } from './types';

let db: Db;
beforeEach(async () => {
  ({ db } = await openNodeDb());
});

const noteTags = () => db.select('SELECT ref, tag_id, value FROM note_tags ORDER BY ref, tag_id');
const linkTag = (ref: string, tagId: number, value: number | null = null) =>
  db.execute("INSERT INTO note_tags (scope, ref, tag_id, value) VALUES ('day', $1, $2, $3)", [ref, tagId, value]);

describe('tags', () => {
  it('gives new tags the palette in turn, the thirteenth blue again', async () => {
    const tags: Tag[] = [];
    for (let n = 0; n < 13; n++) tags.push(await createTag(` tag ${String(n).padStart(2, '0')} `));
    expect(tags.map((tag) => tag.color)).toEqual([
      'blue',
      'grape',
      'teal',
      'orange',
      'pink',
      'cyan',
      'lime',
      'violet',
      'yellow',
      'indigo',
      'red',
      'green',
      'blue',
    ]);
    expect(tags[0]).toEqual({
      id: tags[0]!.id,
      name: 'tag 00',
      color: 'blue',
      group_id: null,
      kind: 'text',
      color_to: null,
      aliases: null,
    });
  });

  it('returns the existing tag for a name in another case, untouched, and lists by name ignoring case', async () => {
    const atr = await createTag('atr');
    await createTag('Breakout');
    expect(await createTag('ATR', null, 'number')).toEqual(atr);
    expect((await listTags()).map((tag) => tag.name)).toEqual(['atr', 'Breakout']);
    await createTag('absorción');
    expect((await listTags()).map((tag) => tag.name)).toEqual(['absorción', 'atr', 'Breakout']);
  });

  it('writes the whole tag, trimming aliases, and refuses a name another tag bears', async () => {
    const atr = await createTag('ATR');
    const poc = await createTag('POC');
    await updateTag({
      ...atr,
      name: 'ATR 5m',
      color: '#112233',
      kind: 'number',
      color_to: '#445566',
      aliases: '  rango medio  ',
    });
    await updateTag({ ...poc, aliases: '   ' });
    expect(await listTags()).toEqual([
      { ...atr, name: 'ATR 5m', color: '#112233', kind: 'number', color_to: '#445566', aliases: 'rango medio' },
      poc,
    ]);
    await expect(updateTag({ ...poc, name: 'atr 5M' })).rejects.toMatch(/UNIQUE constraint failed: tags.name/);
  });

  it('takes a deleted tag off every note; the database cascades a tag row deleted directly', async () => {
    const [a, b] = [await createTag('a'), await createTag('b')];
    await linkTag('2024-03-01', a.id);
    await linkTag('2024-03-01', b.id);
    await linkTag('2024-03-02', b.id);
    await deleteTag(a.id);
    expect(await noteTags()).toEqual([
      { ref: '2024-03-01', tag_id: b.id, value: null },
      { ref: '2024-03-02', tag_id: b.id, value: null },
    ]);
    await db.execute('DELETE FROM tags WHERE id = $1', [b.id]);
    expect(await noteTags()).toEqual([]);
  });

  it.each([
    ['a number tag with a value', 'number', 35, 'ATR 35'],
    ['a value with decimals', 'number', 1.5, 'ATR 1,5'],
    ['a large value', 'number', 12345.678, 'ATR 12.345,68'],
    ['a number tag without a value', 'number', null, 'ATR'],
    ['a text tag with a value', 'text', 35, 'ATR'],
  ] as const)('labels %s', (_case, kind, value, label) => {
    const tag: Tag = { id: 1, name: 'ATR', color: 'blue', group_id: null, kind, color_to: null, aliases: null };
    expect(tagLabel(tag, value)).toBe(label);
  });
});

describe('tag groups', () => {
  it('lists numbered groups in order, then the rest by name; a new group goes last; names ignore case', async () => {
    const setups = await createTagGroup(' Setups ');
    const emotions = await createTagGroup('Emociones', 'day');
    await db.execute("INSERT INTO tag_groups (name) VALUES ('Zeta'), ('Alfa')");
    expect(await createTagGroup('SETUPS', 'trade')).toEqual(setups);
    expect(emotions).toEqual({ id: emotions.id, name: 'Emociones', scope: 'day', single: 0 });
    expect((await listTagGroups()).map((group) => group.name)).toEqual(['Setups', 'Emociones', 'Alfa', 'Zeta']);
    await createTagGroup('Nuevo');
    expect((await listTagGroups()).map((group) => group.name)).toEqual([
      'Setups',
      'Emociones',
      'Nuevo',
      'Alfa',
      'Zeta',
    ]);
  });

  it('reorders the whole list and writes a group with its single flag as 0 or 1', async () => {
    const [a, b, c] = [await createTagGroup('a'), await createTagGroup('b'), await createTagGroup('c')];
    await reorderTagGroups([c.id, a.id, b.id]);
    await updateTagGroup({ ...a, name: 'A', scope: 'trade', single: true as unknown as number });
    expect(await listTagGroups()).toEqual([c, { ...a, name: 'A', scope: 'trade', single: 1 }, b]);
    expect(await db.select('SELECT name, position FROM tag_groups ORDER BY position')).toEqual([
      { name: 'c', position: 1 },
      { name: 'A', position: 2 },
      { name: 'b', position: 3 },
    ]);
  });

  it('keeps the tags of a deleted group, ungrouped; the database sets them free on a direct delete too', async () => {
    const [setups, moods] = [await createTagGroup('Setups'), await createTagGroup('Moods')];
    const breakout = await createTag('Breakout', setups.id);
    const calm = await createTag('Calm', moods.id);
    await deleteTagGroup(setups.id);
    await db.execute('DELETE FROM tag_groups WHERE id = $1', [moods.id]);
    expect(await listTagGroups()).toEqual([]);
    expect(await listTags()).toEqual([
      { ...breakout, group_id: null },
      { ...calm, group_id: null },
    ]);
  });

  it('offers the groups of a scope in the given order', () => {
    const groups: TagGroup[] = (['day', 'both', 'trade', 'both'] as const).map((scope, id) => ({
      id,
      name: `${id}`,
      scope,
      single: 0,
    }));
    expect(groupsForScope(groups, 'trade').map((group) => group.id)).toEqual([1, 2, 3]);
    expect(groupsForScope(groups, 'day').map((group) => group.id)).toEqual([0, 1, 3]);
  });
});

describe('migrateNumberTags', () => {
  it('moves a number name into the values of its notes and takes the group name once', async () => {
    const atrGroup = await createTagGroup('ATR');
    const volGroup = await createTagGroup('Volumen');
    const taken = await createTag('volumen');
    const cases = {
      renamed: await createTag('35', atrGroup.id, 'number'),
      secondOfGroup: await createTag('40', atrGroup.id, 'number'),
      comma: await createTag(' 3,5 ', null, 'number'),
      groupNameTaken: await createTag('-2.25', volGroup.id, 'number'),
      notANumber: await createTag('35 pts', atrGroup.id, 'number'),
      textTag: await createTag('12', atrGroup.id, 'text'),
    };
    for (const tag of Object.values(cases)) await linkTag('2024-03-01', tag.id);
    await linkTag('2024-03-02', cases.renamed.id, 30);

    await migrateNumberTags();
    await migrateNumberTags();

    const names = new Map((await listTags()).map((tag) => [tag.id, tag.name]));
    expect(Object.fromEntries(Object.entries(cases).map(([key, tag]) => [key, names.get(tag.id)]))).toEqual({
      renamed: 'ATR',
      secondOfGroup: '40',
      comma: '3,5',
      groupNameTaken: '-2.25',
      notANumber: '35 pts',
      textTag: '12',
    });
    expect(names.get(taken.id)).toBe('volumen');
    const values = await db.select<{ ref: string; tag_id: number; value: number | null }>(
      'SELECT ref, tag_id, value FROM note_tags ORDER BY ref, tag_id',
    );
    expect(values).toEqual([
      { ref: '2024-03-01', tag_id: cases.renamed.id, value: 35 },
      { ref: '2024-03-01', tag_id: cases.secondOfGroup.id, value: 40 },
      { ref: '2024-03-01', tag_id: cases.comma.id, value: 3.5 },
      { ref: '2024-03-01', tag_id: cases.groupNameTaken.id, value: -2.25 },
      { ref: '2024-03-01', tag_id: cases.notANumber.id, value: null },
      { ref: '2024-03-01', tag_id: cases.textTag.id, value: null },
      { ref: '2024-03-02', tag_id: cases.renamed.id, value: 30 },
    ]);
  });
});
