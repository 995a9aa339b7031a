import { describe, expect, it } from 'vitest';
import { formatHold } from './kpiHelp';
import { matchesTags, type TagMode } from './tagMatch';

const notes: Record<string, number[]> = { 'trade:t1': [1], 'day:2026-03-02': [2], 'trade:t2': [] };
const getNote = (scope: string, ref: string) => ({ tagIds: notes[`${scope}:${ref}`] ?? [] });
const t1 = { id: 't1', day: '2026-03-02' };
const t2 = { id: 't2', day: '2026-03-03' };

describe('matchesTags', () => {
  it.each<[string, { id: string; day: string }, number[], TagMode, boolean]>([
    ['no tag chosen', t2, [], 'all', true],
    ['the trade note carries it', t1, [1], 'any', true],
    ['only the day note carries it', t1, [2], 'any', true],
    ['all: one from each note', t1, [1, 2], 'all', true],
    ['all: one missing', t1, [1, 3], 'all', false],
    ['any: one present', t1, [3, 2], 'any', true],
    ['no note carries any', t2, [1, 2], 'any', false],
  ])('%s', (_, trade, ids, mode, expected) => {
    expect(matchesTags(trade, ids, mode, getNote)).toBe(expected);
  });
});

describe('formatHold', () => {
  it.each([
    [90_000, '2 min'],
    [59.5 * 60_000, '1 h 0 min'],
    [60 * 60_000, '1 h 0 min'],
    [125 * 60_000, '2 h 5 min'],
    [0, '0 min'],
  ])('%d ms reads %s', (ms, text) => {
    expect(formatHold(ms)).toBe(text);
  });
});

describe('tag options', () => {
  it('group the tags by name under their group, unknown groups under "Sin grupo", in the order of the first tag', async () => {
    const { tagOptions } = await import('./tagOptions');
    const tag = (id: number, name: string, group_id: number | null) =>
      ({ id, name, group_id, color: 'blue', kind: 'text', color_to: null, aliases: null }) as const;
    const groups = [{ id: 1, name: 'Setup', scope: 'both', single: 0 } as const];
    expect(
      tagOptions([tag(3, 'rotura', 1), tag(4, 'fomo', null), tag(5, 'apertura', 9), tag(6, 'vwap', 1)], groups),
    ).toEqual([
      {
        group: 'Sin grupo',
        items: [
          { value: '5', label: 'apertura' },
          { value: '4', label: 'fomo' },
        ],
      },
      {
        group: 'Setup',
        items: [
          { value: '3', label: 'rotura' },
          { value: '6', label: 'vwap' },
        ],
      },
    ]);
  });
});
