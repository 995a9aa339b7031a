import { describe, expect, it } from 'vitest';
import {
  addSample,
  defaultSamples,
  duplicateSample,
  maxSamples,
  newSample,
  removeSample,
  sampleColors,
  shownSelection,
  showsPerfectBadge,
  storedSamples,
} from './samples';

const listOf = (count: number) => Array.from({ length: count }, (_, index) => newSample(index));

describe('sample defaults', () => {
  it('makes two samples, the second in perfect mode, with distinct short random ids', () => {
    const [first, second] = defaultSamples();
    expect(first).toMatchObject({
      name: 'Muestra 1',
      color: '#c9a84d',
      perfect: false,
      period: 'all',
      range: [null, null],
      tagMode: 'any',
    });
    expect(second).toMatchObject({ name: 'Muestra 2 (modo perfecto)', color: '#339af0', perfect: true });
    expect(first!.id).toMatch(/^[0-9a-z]{1,8}$/);
    expect(first!.id).not.toBe(second!.id);
  });

  it.each([
    [null, 2],
    [[], 2],
    [[newSample(0)], 1],
  ])('reads the stored list %#', (stored, count) => {
    expect(storedSamples(stored)).toHaveLength(count);
  });

  it('wraps the colours after six', () => {
    expect(newSample(7).color).toBe(sampleColors[1]);
  });
});

describe('managing samples', () => {
  it('adds with the first free colour and the next number, and selects the new one', () => {
    const three = listOf(3);
    const { samples: two } = removeSample(three, three[0]!.id, three[1]!.id);
    const { samples, selected } = addSample(two, two[0]!.id);
    expect(samples[2]).toMatchObject({ name: 'Muestra 3', color: sampleColors[1] });
    expect(selected).toBe(samples[2]!.id);
  });

  it('uses the count when every colour is taken', () => {
    const five = listOf(5).map((sample) => ({ ...sample, color: sampleColors[0] }));
    expect(addSample(five, five[0]!.id).samples[5]!.color).toBe(sampleColors[1]);
  });

  it('does nothing to a full list', () => {
    const full = listOf(maxSamples);
    expect(addSample(full, full[2]!.id)).toEqual({ samples: full, selected: full[2]!.id });
    expect(duplicateSample(full, full[2]!.id, full[0]!)).toEqual({ samples: full, selected: full[2]!.id });
  });

  it('duplicates every filter under a new id, name and colour', () => {
    const source = newSample(0, {
      accounts: ['a'],
      assets: ['MNQ'],
      period: 'custom',
      range: ['2026-01-01', null],
      tags: [3],
      tagMode: 'all',
      perfect: true,
    });
    const { samples, selected } = duplicateSample([source], source.id, source);
    const copy = samples[1];
    expect(copy).toEqual({ ...source, id: copy!.id, name: 'Muestra 1 (copia)', color: sampleColors[1] });
    expect(copy!.id).not.toBe(source.id);
    expect(selected).toBe(copy!.id);
  });

  it.each([
    ['the selected one selects the first other', 0, 0, 1],
    ['another keeps the selection', 2, 0, 2],
  ])('removing %s', (_, selectedIndex, removedIndex, expectedIndex) => {
    const three = listOf(3);
    const { samples, selected } = removeSample(three, three[selectedIndex]!.id, three[removedIndex]!.id);
    expect(samples).toHaveLength(2);
    expect(selected).toBe(three[expectedIndex]!.id);
  });

  it('keeps the last sample', () => {
    const one = listOf(1);
    expect(removeSample(one, one[0]!.id, one[0]!.id).samples).toEqual(one);
  });

  it('shows the first sample when the selected id is gone', () => {
    const two = listOf(2);
    expect(shownSelection(two, 'gone')).toBe(two[0]!.id);
    expect(shownSelection(two, two[1]!.id)).toBe(two[1]!.id);
  });

  it.each([
    ['Muestra 2 (modo perfecto)', true, false],
    ['PERFECTO', true, false],
    ['Sin errores', true, true],
    ['Sin errores', false, false],
  ])('badge for "%s" perfect=%s: %s', (name, perfect, shown) => {
    expect(showsPerfectBadge(newSample(0, { name, perfect }))).toBe(shown);
  });
});
