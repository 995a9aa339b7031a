import { describe, expect, it } from 'vitest';
import { looksLikeCode } from './looksLikeCode';

const semis = ['a = 1;', 'b = 2;'];
const prose = (count: number) => Array.from({ length: count }, (_, index) => `palabra ${index}`);
const indented = (count: number) => Array.from({ length: count }, (_, index) => `  sangría ${index}`);

describe('looksLikeCode', () => {
  it.each([
    ['two declarations and a word', 'const a = 1;\nlet b = 2;\nhola', true],
    ['two of ten lines ending in ";"', [...semis, ...prose(8)].join('\n'), false],
    ['the same with two of the other eight indented', [...semis, ...indented(2), ...prose(6)].join('\n'), true],
    ['two indented lines added to the ten', [...semis, ...prose(8), ...indented(2)].join('\n'), false],
    ['two code-like lines only', 'const a = 1;\nconst b = 2;', false],
    ['one line', 'const a = 1; let b = 2; var c = 3;', false],
    ['a lower-case query', 'select *\nfrom trades\nwhere day = 1', false],
    ['an upper-case query', 'SELECT *\nFROM trades\nWHERE day = 1;', true],
    ['blank lines are not counted', 'x => 1\n\n   \nfoo::bar\nhola', true],
    ['tags and calls', '<div>\nif (x)\n</div>', true],
    ['a "<" without a letter is no tag', 'a < 3\nb <= 4\nc', false],
  ])('%s', (_, text, expected) => {
    expect(looksLikeCode(text)).toBe(expected);
  });
});
