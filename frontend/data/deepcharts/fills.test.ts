import { describe, expect, it } from 'vitest';
import { fill, fillsText } from '../../testing/fixtures/deepcharts';
import { parseFills } from './fills';

const NAME = 'Live_ACC01_2025-03-14.fills';
const T = Date.UTC(2025, 2, 14, 14, 30);
const good = (n: number) => fill({ time: T + n, price: 21000 + n, qty: 1 });

describe('parseFills', () => {
  it('reads a sell with the file name parts and the root', () => {
    const text = fillsText([fill({ symbol: 'MNQ-202503-CME', time: T, marker: 'x', price: 21000.25, qty: -2 })]);
    expect(parseFills(NAME, text)).toEqual([
      {
        connection: 'Live',
        accountName: 'ACC01',
        day: '2025-03-14',
        account: 'live/acc01',
        symbol: 'MNQ-202503-CME',
        root: 'MNQ',
        time: T,
        price: 21000.25,
        qty: -2,
      },
    ]);
  });

  it('gives nothing for a name that does not match', () => {
    expect(parseFills('ACC01_2025-03-14.fills', fillsText([good(0)]))).toEqual([]);
  });

  it.each([
    ['four fields', `MNQ-202503-CME;${T};x;21000`],
    ['a quantity of 0', `MNQ-202503-CME;${T};x;21000;0`],
    ['a quantity of -0', `MNQ-202503-CME;${T};x;21000;-0`],
    ['a decimal comma', `MNQ-202503-CME;${T};x;21000,25;1`],
    ['an empty time', `MNQ-202503-CME;;x;21000;1`],
    ['a blank time', `MNQ-202503-CME;   ;x;21000;1`],
    ['a time of letters', `MNQ-202503-CME;abc;x;21000;1`],
    ['a hexadecimal price', `MNQ-202503-CME;${T};x;0x5208;1`],
    ['a binary quantity', `MNQ-202503-CME;${T};x;21000;0b1`],
    ['Infinity', `MNQ-202503-CME;${T};x;Infinity;1`],
    ['NaN', `MNQ-202503-CME;${T};x;21000;NaN`],
    ['a number beyond double range', `MNQ-202503-CME;${T};x;1e400;1`],
    ['digit separators', `MNQ-202503-CME;${T};x;21_000;1`],
    ['two points', `MNQ-202503-CME;${T};x;21000.2.5;1`],
    ['two signs', `MNQ-202503-CME;${T};x;21000;+-1`],
    ['a unit after the number', `MNQ-202503-CME;${T};x;21000;1 lot`],
    ['a bare point', `MNQ-202503-CME;${T};x;.;1`],
    ['an exponent without digits', `MNQ-202503-CME;${T};x;21000e;1`],
    ['a time no date can hold', `MNQ-202503-CME;1e20;x;21000;1`],
    ['a time in 1970', `MNQ-202503-CME;1000;x;21000;1`],
    ['a negative time', `MNQ-202503-CME;-${T};x;21000;1`],
    ['a time after 2060', `MNQ-202503-CME;${Date.UTC(2061, 0, 1)};x;21000;1`],
  ])('skips a line with %s and keeps the others', (_case, bad) => {
    const fills = parseFills(NAME, fillsText([good(0), bad, good(1)]));
    expect(fills.map((f) => f.time)).toEqual([T, T + 1]);
  });

  it.each([
    [' 21000.25 ', 21000.25],
    ['+21000', 21000],
    ['21000.', 21000],
    ['.5', 0.5],
    ['2.1e4', 21000],
    ['2100000E-2', 21000],
    ['-3', -3],
  ])('reads the number %j as %d', (text, value) => {
    const [parsed] = parseFills(NAME, `MNQ-202503-CME;${T};x;${text};${text}\n`);
    expect(parsed!.price).toBe(value);
    expect(parsed!.qty).toBe(value);
  });

  it('treats CRLF, blank lines and white-space lines as plain line breaks', () => {
    const lf = parseFills(NAME, fillsText([good(0), good(1)]));
    const crlf = parseFills(NAME, fillsText([good(0), '', '   \t', good(1), ''], '\r\n'));
    expect(crlf).toEqual(lf);
    expect(lf).toHaveLength(2);
  });

  it('keeps white space inside the symbol field but trims the line, and ignores fields after the fifth', () => {
    const [parsed] = parseFills(NAME, `  mnq-202503-cme ;${T};x;21000;1;extra;fields  \n`);
    expect(parsed!.symbol).toBe('mnq-202503-cme ');
    expect(parsed!.root).toBe('MNQ');
    expect(parsed!.qty).toBe(1);
  });

  it('reads a file without a final line break', () => {
    expect(parseFills(NAME, good(0))).toHaveLength(1);
  });
});
