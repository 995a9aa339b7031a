import { describe, expect, it } from 'vitest';
import { tag } from '../../../testing/fixtures/journalTags';
import type { Note, NoteScope, TagGroup } from '../../../data/journal/types';
import { effectiveChoice, groupChoices, isBestRow, tagSections, tagStatRows, type TagTrade } from './tagRows';

const trade = (id: string, day: string, netPnl: number): TagTrade => ({
  id,
  day,
  entryTime: Date.parse(`${day}T10:00:00Z`),
  exitTime: Date.parse(`${day}T10:05:00Z`),
  netPnl,
});

type NoteParts = Partial<Pick<Note, 'tagIds' | 'tagValues'>>;
/** Notes keyed "trade:id" or "day:YYYY-MM-DD". */
const notesOf = (notes: Record<string, NoteParts>) => (scope: NoteScope, ref: string) => ({
  tagIds: [],
  tagValues: {},
  ...notes[`${scope}:${ref}`],
});

const labels = (rows: { label: string }[]) => rows.map((row) => row.label);

describe('tag rows', () => {
  const trades = [trade('a', '2026-03-02', 100), trade('b', '2026-03-02', -40), trade('c', '2026-03-03', 30)];

  it('counts a day tag for every trade of that day and a tag on both notes once', () => {
    const getNote = notesOf({
      'day:2026-03-02': { tagIds: [1] },
      'trade:a': { tagIds: [1] },
      'trade:c': { tagIds: [2] },
    });
    const rows = tagStatRows(trades, [tag(1, 'Apertura'), tag(2, 'Rango'), tag(3, 'Sin usar')], getNote);
    expect(rows.map(({ key, n, net, wr, pf }) => ({ key, n, net, wr, pf }))).toEqual([
      { key: '1', n: 2, net: 60, wr: 0.5, pf: 2.5 },
      { key: '2', n: 1, net: 30, wr: 1, pf: null },
    ]);
  });

  it('orders by net, highest first, and equal nets keep the tag order', () => {
    const getNote = notesOf({ 'trade:a': { tagIds: [1] }, 'trade:b': { tagIds: [2] }, 'trade:c': { tagIds: [3, 4] } });
    const rows = tagStatRows(trades, [tag(1, 'A'), tag(2, 'B'), tag(3, 'C'), tag(4, 'D')], getNote);
    expect(labels(rows)).toEqual(['A', 'C', 'D', 'B']);
  });

  const volume = tag(7, 'Volumen', { kind: 'number', color: 'teal', color_to: '#ff0000' });
  const valued = (values: number[]) => {
    const many = values.map((_, i) => trade(`t${i}`, '2026-03-0' + (i + 1), (i + 1) * 10));
    const notes: Record<string, NoteParts> = {};
    values.forEach((value, i) => (notes[`trade:t${i}`] = { tagIds: [7], tagValues: { 7: value } }));
    return tagStatRows(many, [volume], notesOf(notes));
  };

  it.each([
    { values: [1, 2, 3], rows: [['7', 'Volumen', 3]] },
    { values: [5, 5, 5, 5], rows: [['7', 'Volumen', 4]] },
    { values: [1, 2, 2, 2], rows: [['7-lo', 'Volumen ≤ 2', 4]] },
    {
      values: [4, 1, 3, 2],
      rows: [
        ['7-lo', 'Volumen ≤ 2', 2],
        ['7-hi', 'Volumen > 2', 2],
      ],
    },
    {
      values: [1.5, 2.25, 3.125, 4, 5],
      rows: [
        ['7-hi', 'Volumen > 3,13', 2],
        ['7-lo', 'Volumen ≤ 3,13', 3],
      ],
    },
    { values: [], rows: [] },
  ])('number tag valued $values', ({ values, rows }) => {
    expect(valued(values).map((row) => [row.key, row.label, row.n])).toEqual(rows);
  });

  it('colours the halves of a number tag by its colour and gradient end', () => {
    const rows = valued([4, 1, 3, 2]);
    expect(Object.fromEntries(rows.map((row) => [row.key, row.color]))).toEqual({ '7-lo': 'teal', '7-hi': '#ff0000' });
    const plain = tagStatRows(
      [1, 2, 3, 4].map((i) => trade(`t${i}`, '2026-03-02', i)),
      [{ ...volume, color_to: null }],
      notesOf(Object.fromEntries([1, 2, 3, 4].map((i) => [`trade:t${i}`, { tagValues: { 7: i } }]))),
    );
    expect(plain.map((row) => row.color)).toEqual(['teal', 'teal']);
  });

  it("takes a number tag's value from the trade note before the day note", () => {
    const getNote = notesOf({
      'day:2026-03-02': { tagIds: [7], tagValues: { 7: 9 } },
      'trade:a': { tagIds: [7], tagValues: { 7: 1 } },
      'trade:c': { tagIds: [7], tagValues: { 7: 2 } },
      'day:2026-03-03': { tagIds: [7], tagValues: { 7: 3 } },
    });
    const more = [...trades, trade('d', '2026-03-03', 5)];
    const rows = tagStatRows(more, [volume], getNote);
    // Values: a 1, b 9, c 2, d 3 → median 2.
    expect(rows.map((row) => [row.label, row.n, row.net])).toEqual([
      ['Volumen ≤ 2', 2, 130],
      ['Volumen > 2', 2, -35],
    ]);
  });
});

describe('tag sections', () => {
  const groups: TagGroup[] = [
    { id: 10, name: 'Setup', scope: 'both', single: 0 },
    { id: 11, name: 'Contexto', scope: 'both', single: 0 },
  ];
  const tags = [tag(1, 'Apertura', { group_id: 11 }), tag(2, 'Breakout', { group_id: 10 }), tag(3, 'Libre')];
  const trades = [trade('a', '2026-03-02', 50), trade('b', '2026-03-02', 20), trade('c', '2026-03-03', -10)];
  const getNote = notesOf({ 'trade:a': { tagIds: [1, 2] }, 'trade:b': { tagIds: [3] }, 'trade:c': { tagIds: [3] } });
  const rows = tagStatRows(trades, tags, getNote);
  const shape = (choice: string, withGroups = groups) =>
    tagSections(rows, withGroups, choice).map((section) => [section.name, labels(section.rows)]);

  it.each([
    {
      choice: 'all',
      sections: [
        ['Setup', ['Breakout']],
        ['Contexto', ['Apertura']],
        ['Sin grupo', ['Libre']],
      ],
    },
    { choice: '11', sections: [['Contexto', ['Apertura']]] },
    { choice: 'null', sections: [['Sin grupo', ['Libre']]] },
    {
      choice: '99',
      sections: [
        ['Setup', ['Breakout']],
        ['Contexto', ['Apertura']],
        ['Sin grupo', ['Libre']],
      ],
    },
  ])('choice $choice', ({ choice, sections }) => {
    expect(shape(choice)).toEqual(sections);
  });

  it('has one unnamed section when no group exists, and no select', () => {
    const ungrouped = tagStatRows(
      trades,
      tags.map((t) => ({ ...t, group_id: null })),
      getNote,
    );
    expect(tagSections(ungrouped, [], 'all').map((section) => [section.name, labels(section.rows)])).toEqual([
      [null, ['Apertura', 'Breakout', 'Libre']],
    ]);
    expect(groupChoices([])).toEqual([]);
    expect(tagSections([], groups, 'all')).toEqual([]);
  });

  it('offers every group and falls back to all for a deleted group', () => {
    expect(groupChoices(groups).map((choice) => `${choice.value}=${choice.label}`)).toEqual([
      'all=Todos los grupos',
      '10=Setup',
      '11=Contexto',
      'null=Sin grupo',
    ]);
    expect([effectiveChoice('11', groups), effectiveChoice('12', groups), effectiveChoice(null, groups)]).toEqual([
      '11',
      'all',
      'all',
    ]);
  });

  it.each([
    { nets: [50, 20], best: true },
    { nets: [50], best: false },
    { nets: [0, -5], best: false },
  ])('trophy for nets $nets: $best', ({ nets, best }) => {
    const section = { name: 'Setup', rows: nets.map((net) => ({ ...rows[0]!, net })) };
    expect(isBestRow(section, 0)).toBe(best);
    expect(isBestRow(section, 1)).toBe(false);
  });
});
