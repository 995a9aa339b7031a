import { describe, expect, it } from 'vitest';
import { keepPresent } from './keepPresent';

describe('keepPresent', () => {
  it.each([
    [
      ['MES', 'MNQ'],
      ['MNQ', 'MES', 'ES'],
      ['MES', 'MNQ'],
    ],
    [['CL', 'MNQ'], ['MNQ'], ['MNQ']],
    [['CL'], ['MNQ'], []],
    [[], ['MNQ'], []],
    [['MNQ'], [], []],
  ])('keeps of %j those among %j in the chosen order: %j', (chosen, present, expected) => {
    expect(keepPresent(chosen, present)).toEqual(expected);
  });
});
