import { describe, expect, it } from 'vitest';
import { formatDateTime, formatMoney, formatNumber, pnlColor } from './format';

describe('formatMoney', () => {
  it.each<[number | null | undefined, number | undefined, string]>([
    [-1234.5, undefined, '-$1234,50'],
    [12345.678, undefined, '$12.345,68'],
    [1234.5, 0, '$1235'],
    [-1234.5, 0, '-$1235'],
    [null, undefined, '—'],
    [undefined, undefined, '—'],
    [0, undefined, '$0,00'],
    [-0, undefined, '$0,00'],
    [-0.004, undefined, '-$0,00'],
    [0.005, undefined, '$0,01'],
    [-0.005, undefined, '-$0,01'],
    [1.005, undefined, '$1,01'],
    [2.675, undefined, '$2,68'],
    [1234567.891, undefined, '$1.234.567,89'],
    [99999.995, undefined, '$100.000,00'],
    [9999.995, undefined, '$10.000,00'],
    [12.3, 1, '$12,30'],
    [12.3, 3, '$12,30'],
  ])('%s with %s decimals gives %s', (value, decimals, expected) => {
    expect(formatMoney(value, decimals)).toBe(expected);
  });
});

describe('formatNumber', () => {
  it.each<[number | null | undefined, string]>([
    [0, '0'],
    [2, '2'],
    [1.5, '1,5'],
    [1.50001, '1,5'],
    [12345.67, '12.345,67'],
    [1234.5, '1234,5'],
    [-1234.567, '-1234,57'],
    [0.125, '0,13'],
    [-0.125, '-0,13'],
    [100000, '100.000'],
    [null, '—'],
  ])('%s gives %s', (value, expected) => {
    expect(formatNumber(value)).toBe(expected);
  });
});

describe('pnlColor', () => {
  it.each<[number | null | undefined, string]>([
    [0.01, 'teal.5'],
    [-0.01, 'red.5'],
    [0, 'dimmed'],
    [null, 'dimmed'],
    [undefined, 'dimmed'],
  ])('%s is %s', (value, expected) => {
    expect(pnlColor(value)).toBe(expected);
  });
});

describe('formatDateTime (Europe/Madrid)', () => {
  it.each<[number | null | undefined, string]>([
    [new Date(2024, 2, 5, 14, 7, 9).getTime(), '05/03, 14:07:09'],
    [new Date(2024, 11, 31, 0, 0, 0).getTime(), '31/12, 00:00:00'],
    [Date.UTC(2024, 6, 1, 22, 30, 5), '02/07, 00:30:05'],
    [0, '—'],
    [null, '—'],
    [undefined, '—'],
  ])('%s gives %s', (time, expected) => {
    expect(formatDateTime(time)).toBe(expected);
  });
});
