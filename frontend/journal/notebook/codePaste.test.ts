import { describe, expect, it } from 'vitest';
import { codePaste } from './codePaste';

const prose = 'hola\nqué tal\nadiós';

describe('codePaste', () => {
  it.each([
    ['several lines from the code editor, even prose', prose, '{"mode":"python"}', { language: 'python' }],
    ['a record without a mode', prose, '{"version":1}', { language: null }],
    ['one line from the code editor is left to the ordinary paste', 'x = 1', '{"mode":"python"}', null],
    ['blank lines from the code editor', '\n  \n', '{"mode":"python"}', null],
    ['an unreadable record is ignored', prose, '{oops', null],
    ['code without a record', 'const a = 1;\nlet b = 2;\nhola', undefined, { language: null }],
    ['prose without a record', prose, undefined, null],
  ])('%s', (_, text, record, expected) => {
    expect(codePaste(text, record)).toEqual(expected);
  });
});
