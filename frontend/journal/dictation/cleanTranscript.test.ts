import { describe, expect, it } from 'vitest';
import { cleanTranscript, exactCaseTerms, keepsCase, transcriptFixes } from './cleanTranscript';
import { tradingGlossary } from './prompt';

describe('correction tables', () => {
  it('has 49 fix rows and 62 exact-case terms, all from the glossary', () => {
    const glossary = new Set(tradingGlossary.flatMap((c) => c.terms));
    expect(transcriptFixes).toHaveLength(49);
    expect(exactCaseTerms).toHaveLength(62);
    expect(exactCaseTerms.filter((term) => !glossary.has(term))).toEqual([]);
  });

  it('writes every spoken form in the table notation only, so no form carries a stray pattern', () => {
    const forms = transcriptFixes.flatMap((fix) => fix.forms);
    expect(forms.filter((form) => !/^(?:[\p{L} ·|()]|\[\.\])+$/u.test(form))).toEqual([]);
  });
});

describe('keepsCase', () => {
  it('imposes the form of 92 glossary terms and leaves short capitals alone', () => {
    const distinct = [...new Set(tradingGlossary.flatMap((c) => c.terms))];
    expect(distinct.filter(keepsCase)).toHaveLength(92);
    const notImposed = distinct.filter((term) => term.length > 1 && /[A-Z]/.test(term) && !keepsCase(term));
    expect(notImposed).toEqual([
      'HH',
      'HL',
      'LH',
      'LL',
      'OB',
      'DOL',
      'AMD',
      'CE',
      'ATAS',
      'IB',
      'ETH',
      'SL',
      'TP',
      'BE',
      'RR',
      'OCO',
      'Apex',
      'ES',
      'YM',
      'RTY',
      'CL',
      'GC',
      'Fed',
    ]);
  });

  it.each([
    ['MES', true],
    ['1R', true],
    ['Power of Three', true],
    ['Zona Faro', true],
    ['ZONA', false],
    ['ZONAFARO', false],
    ['Faro', false],
    ['setup', false],
  ])('%s → %s', (term, expected) => {
    expect(keepsCase(term)).toBe(expected);
  });
});

describe('cleanTranscript', () => {
  it.each([
    ['el chock de ayer fue claro', 'el CHoCH de ayer fue claro'],
    ['choque de carácter', 'CHoCH'],
    ['cambio de carácter en 5 minutos', 'change of character en 5 minutos'],
    ['b.o.s. de 4h', 'BOS. de 4h'],
    ['bos en el high', 'BOS en el high'],
    ['bos', 'BOS'],
    ['un bosque', 'un bosque'],
    ['b.o.s grande', 'b.o.s grande'],
    ['valió la pena', 'valió la pena'],
    ['la val de ayer', 'la VAL de ayer'],
    ['la v a l de ayer y la V A L', 'la VAL de ayer y la V A L'],
    ['order fló.', 'order flow.'],
    ['el precio chocó con la resistencia', 'el precio chocó con la resistencia'],
    ['la bahía', 'la bahía'],
    ['el o te e', 'el OTE'],
    ['i f v g', 'IFVG'],
    ['efe ve ge y fv g', 'FVG y FVG'],
    ['likidity swip', 'liquidity sweep'],
    ['liquidity grav', 'liquidity grab'],
    ['Liquidity GRAB', 'liquidity grab'],
    ['value a la High', 'value area High'],
    ['high volume notes', 'high volume nodes'],
    ['put goals', 'put walls'],
    ['absorption clara', 'absorción clara'],
    ['Setup de la mañana', 'setup de la mañana'],
    ['Delta', 'delta'],
    ['london killzone', 'London killzone'],
    ['es un buen setup', 'es un buen setup'],
    ['este mes gané', 'este MES gané'],
    ['hola , que tal .', 'hola, que tal.'],
    ['a ; b  :c', 'a; b:c'],
    ['ene cu, eme ene cu', 'NQ, MNQ'],
    ['en el dom. y el domingo', 'en el DOM. y el domingo'],
    ['brake en re test', 'break and retest'],
    ['fer valió gap', 'fair value gap'],
    ['vi guap y be wap', 'VWAP y VWAP'],
    ['s&p 500 y a+ setup', 'S&P 500 y A+ setup'],
    ['el tp1 y el 2r', 'el TP1 y el 2R'],
    ['new york killzone', 'New York killzone'],
    ['anchored vwap', 'anchored VWAP'],
    ['  trimmed  ', 'trimmed'],
    ['', ''],
  ])('%j → %j', (before, after) => {
    expect(cleanTranscript(before)).toBe(after);
  });

  it('restores the form of the user mixed-case words, longest first', () => {
    const words = ['sweep de Londres', 'Zona Faro', ' ', 'Faro'];
    expect(cleanTranscript('sweep de londres en la zona faro', words)).toBe('sweep de Londres en la Zona Faro');
  });

  it('leaves user words in capitals alone unless they are exact-case terms', () => {
    expect(cleanTranscript('mi ZONAX y el NQ', ['ZONAX'])).toBe('mi ZONAX y el NQ');
    expect(cleanTranscript('zonax', ['ZONAX'])).toBe('zonax');
  });

  it('treats the characters of a term literally', () => {
    expect(cleanTranscript('sxp 500 y b.r', ['Ma.Ke'])).toBe('sxp 500 y b.r');
    expect(cleanTranscript('el maxke y el ma.ke', ['Ma.Ke'])).toBe('el maxke y el Ma.Ke');
  });
});
