import { describe, expect, it } from 'vitest';
import { allOptions, searchSections, toggleValue, toSections, type FilterData } from './filterOptions';

const mixed: FilterData = [
  'MNQ',
  { group: 'Cuentas', items: [{ value: 'live/a', label: 'A · live' }] },
  { value: 'ES', label: 'E-mini S&P' },
  { group: 'Vacío', items: [{ value: 'x', label: 'Otro' }] },
];

describe('filter options', () => {
  it('puts texts and value records in one untitled section first, then the groups in their order', () => {
    expect(toSections(mixed)).toEqual([
      {
        title: null,
        items: [
          { value: 'MNQ', label: 'MNQ' },
          { value: 'ES', label: 'E-mini S&P' },
        ],
      },
      { title: 'Cuentas', items: [{ value: 'live/a', label: 'A · live' }] },
      { title: 'Vacío', items: [{ value: 'x', label: 'Otro' }] },
    ]);
    expect(toSections([{ group: 'G', items: [] }])).toEqual([{ title: 'G', items: [] }]);
    expect(allOptions(toSections(mixed)).map((o) => o.value)).toEqual(['MNQ', 'ES', 'live/a', 'x']);
  });

  it.each([
    ['mn', ['MNQ']],
    ['  MN ', ['MNQ']],
    ['s&p', ['E-mini S&P']],
    ['a · live', ['A · live']],
    ['', ['MNQ', 'E-mini S&P', 'A · live', 'Otro']],
    ['zz', []],
  ])('search %j shows %j and drops emptied groups', (query, labels) => {
    const shown = searchSections(toSections(mixed), query);
    expect(allOptions(shown).map((o) => o.label)).toEqual(labels);
    expect(shown.every((section) => section.items.length > 0)).toBe(true);
  });

  const offered = new Set(['MNQ', 'MES', 'ES']);
  it.each([
    [[], 'MNQ', ['MNQ']],
    [['MNQ'], 'MES', ['MNQ', 'MES']],
    [['MNQ', 'MES'], 'MNQ', ['MES']],
    [['GONE', 'MNQ'], 'ES', ['MNQ', 'ES']],
    [['GONE'], 'MES', ['MES']],
  ])('toggling in %j the value %s gives %j', (chosen, picked, expected) => {
    expect(toggleValue(chosen, picked, offered)).toEqual(expected);
  });
});
