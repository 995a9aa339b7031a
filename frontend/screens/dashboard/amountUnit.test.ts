import { describe, expect, it } from 'vitest';
import { amountFormatter, effectiveUnit, storedRValue, unitHint, type AmountUnit } from './amountUnit';
import { fixedDecimals, meanRunText, shortDecimals, signedPercent } from './numberText';

describe('amount units', () => {
  it.each<[AmountUnit, number, number | null, AmountUnit]>([
    ['usd', 0, null, 'usd'],
    ['pct', 50_000, null, 'pct'],
    ['pct', 0, 250, 'usd'],
    ['r', 0, 250, 'r'],
    ['r', 50_000, null, 'usd'],
  ])('%s with size %d and 1R %s is shown as %s', (stored, size, r, shown) => {
    expect(effectiveUnit(stored, size, r)).toBe(shown);
  });

  it.each<[AmountUnit, number, string]>([
    ['pct', 150, '+0,30 %'],
    ['pct', -500, '-1,00 %'],
    ['pct', 0, '0,00 %'],
    ['r', -500, '-2,00 R'],
    ['r', 625, '+2,50 R'],
    ['usd', -1234.5, '-$1234,50'],
    ['usd', 12345.678, '$12.345,68'],
  ])('%s writes %d as %s', (unit, value, text) => {
    expect(amountFormatter(unit, 50_000, 250)(value)).toBe(text);
  });

  it('hints only when the shown unit differs from the chosen one', () => {
    expect(unitHint('pct', 'usd')).toBe('Para ver %, pon el tamaño de la cuenta en Cuentas.');
    expect(unitHint('r', 'usd')).toBe('Indica cuántos $ es 1R para ver los importes en R.');
    expect(unitHint('r', 'r')).toBeNull();
  });

  it.each<[number | string, number | null]>([
    [250, 250],
    [0.5, 0.5],
    ['', null],
    [0, null],
    [-3, null],
  ])('the 1R field value %j is stored as %j', (value, stored) => {
    expect(storedRValue(value)).toBe(stored);
  });
});

describe('number texts', () => {
  it.each([
    [fixedDecimals(1.5, 2), '1,50'],
    [fixedDecimals(-12345.6, 2), '-12.345,60'],
    [fixedDecimals(-0.001, 2), '0,00'],
    [fixedDecimals(3, 1), '3,0'],
    [fixedDecimals(2.25, 1), '2,3'],
    [shortDecimals(2.25, 1), '2,3'],
    [shortDecimals(4, 1), '4'],
    [signedPercent(0.0123), '+1,23 %'],
    [signedPercent(-0.05), '-5,00 %'],
    [meanRunText([]), '0'],
    [meanRunText([1, 2, 2]), '1,7'],
  ])('%s is %s', (actual, expected) => {
    expect(actual).toBe(expected);
  });
});
