import { describe, expect, it } from 'vitest';
import { parseCsv } from './csv';

describe('parseCsv', () => {
  it.each([
    ['empty text', '', []],
    ['a final line break adds no row', 'a,b\n', [['a', 'b']]],
    ['CRLF, CR and LF each end one row', 'a\r\nb\rc\nd', [['a'], ['b'], ['c'], ['d']]],
    ['an empty line is one empty field', 'a\n\nb', [['a'], [''], ['b']]],
    ['a trailing comma closes an empty field', 'a,', [['a', '']]],
    ['quotes hold commas, doubled quotes and line breaks', '"x, ""y""\nz",2', [['x, "y"\nz', '2']]],
    ['a quote mid-field keeps what came before', 'ab"c,d"e', [['abc,de']]],
    ['semicolons are not separators', 'date;title', [['date;title']]],
  ])('%s', (_, text, rows) => {
    expect(parseCsv(text)).toEqual(rows);
  });
});
