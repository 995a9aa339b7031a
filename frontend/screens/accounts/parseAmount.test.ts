import { describe, expect, it } from 'vitest';
import { amountOf, parseAmount } from './parseAmount';

describe('parseAmount', () => {
  it.each([
    ['1.234,56', 1234.56],
    ['50.000', 50000],
    ['1.234,5', 1234.5],
    ['0,5', 0.5],
    ['-3', -3],
    ['  12 ', 12],
    ['$ 1.500,00', 1500],
    ['50.100,00 $', 50100],
    [',5', 0.5],
    ['7,', 7],
    ['', null],
    ['   ', null],
    ['-', null],
    ['abc', null],
    ['3-', null],
    ['--3', null],
    ['1-2', null],
  ])('reads %j as %j', (text, expected) => {
    expect(parseAmount(text)).toBe(expected);
  });
});

describe('amountOf', () => {
  it.each([
    [1500, 1500],
    [Number.NaN, null],
    ['', null],
    ['-', null],
    ['1.', 1],
    ['1.0', 1],
    ['2000.00', 2000],
    ['-0.5', -0.5],
  ])('gives %j as %j', (value, expected) => {
    expect(amountOf(value)).toBe(expected);
  });
});
