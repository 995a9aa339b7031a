import { describe, expect, it } from 'vitest';
import { synonymsFor, tagSynonyms } from './tagSynonyms';

describe('tagSynonyms', () => {
  it('holds 51 rows with 130 phrases, in table order', () => {
    const keys = Object.keys(tagSynonyms);
    expect(keys).toEqual([
      'choch',
      'bos',
      'mss',
      'fvg',
      'ifvg',
      'bpr',
      'ob',
      'order block',
      'breaker',
      'b&r',
      'retest',
      'pullback',
      'vah',
      'val',
      'poc',
      'vwap',
      'ib',
      'ib high',
      'ib low',
      'lvn',
      'hvn',
      'smt',
      'ote',
      'bsl',
      'ssl',
      'sweep',
      'liquidity sweep',
      'absorción',
      'absorption',
      'b shape',
      'p shape',
      'd shape',
      'volume profile',
      'perfil de volumen',
      'value area',
      'call wall',
      'put wall',
      'gamma',
      'alcista',
      'bajista',
      'lateral',
      'tendencia',
      'trend day',
      'long',
      'short',
      'delta',
      'cvd',
      'atr',
      'fomo',
      'revenge trading',
      'overtrading',
    ]);
    expect(Object.values(tagSynonyms).flat()).toHaveLength(130);
  });

  it.each([
    [' POC ', ['point of control', 'punto de control']],
    ['Absorción', ['absorption', 'absorbiendo', 'absorbe']],
    ['Absorcion', []],
    ['Sweep (Londres)', []],
    ['constructor', []],
    ['__proto__', []],
  ])('finds the row of %j by its trimmed lower-case name only', (name, expected) => {
    expect(synonymsFor(name)).toEqual(expected);
  });
});
