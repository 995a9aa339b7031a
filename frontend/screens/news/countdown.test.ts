import { describe, expect, it } from 'vitest';
import { formatCountdown, smallCountdownText } from './countdown';

const SEC = 1000;
const MIN = 60 * SEC;
const HOUR = 60 * MIN;

describe('formatCountdown', () => {
  it.each([
    [(24 + 3) * HOUR, '1 d 3 h'],
    [(48 + 23) * HOUR + 59 * MIN, '2 d 23 h'],
    [2 * HOUR + 5 * MIN, '2 h 05 min'],
    [HOUR, '1 h 00 min'],
    [HOUR - 1, '59:59'],
    [14 * MIN + 59 * SEC + 999, '14:59'],
    [5 * SEC, '00:05'],
    [0, '00:00'],
    [-30 * SEC, '00:00'],
  ])('%d ms reads %s', (ms, text) => {
    expect(formatCountdown(ms)).toBe(text);
  });
});

describe('smallCountdownText', () => {
  it.each([
    [0, null],
    [-MIN, null],
    [36 * HOUR + 1, null],
    [36 * HOUR, 'en 1 d 12 h'],
    [90 * SEC, 'en 01:30'],
  ])('%d ms left gives %s', (ms, text) => {
    expect(smallCountdownText(ms)).toBe(text);
  });
});
