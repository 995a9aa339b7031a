import { describe, expect, it } from 'vitest';
import { buildPrompt, coreTerms, tradingGlossary } from './prompt';

const PREFIX = 'Notas de trading de futuros en español con términos en inglés: ';

describe('trading glossary', () => {
  it('holds six categories of 357 entries, 354 of them distinct', () => {
    expect(tradingGlossary.map((c) => [c.name, c.terms.length])).toEqual([
      ['Estructura y price action', 60],
      ['ICT', 74],
      ['Footprint y order flow', 53],
      ['Volume profile y market profile', 57],
      ['Gestión y ejecución', 65],
      ['Mercados y noticias', 48],
    ]);
    const all = tradingGlossary.flatMap((c) => c.terms);
    expect(all).toHaveLength(357);
    expect(new Set(all).size).toBe(354);
  });

  it('names 48 core terms, all in the glossary except "breaker"', () => {
    const glossary = new Set(tradingGlossary.flatMap((c) => c.terms));
    expect(coreTerms).toHaveLength(48);
    expect(coreTerms.filter((term) => !glossary.has(term))).toEqual(['breaker']);
  });
});

describe('buildPrompt', () => {
  it('names every core term after the prefix when the user has no words', () => {
    const prompt = buildPrompt([]);
    expect(PREFIX).toHaveLength(63);
    expect(prompt).toBe(`${PREFIX}${coreTerms.join(', ')}.`);
    expect(prompt).toHaveLength(482);
    expect(prompt.endsWith('FOMC.')).toBe(true);
  });

  it.each([
    [
      'puts the trimmed user words first',
      [' sweep de Londres ', 'Zona Faro'],
      `${PREFIX}sweep de Londres, Zona Faro, CHoCH, BOS,`,
    ],
    ['drops empty words and exact repeats', ['', '  ', 'BOS', 'CHoCH'], `${PREFIX}BOS, CHoCH, FVG,`],
    ['keeps words that differ only in case', ['vwap'], `${PREFIX}vwap, CHoCH,`],
  ])('%s', (_, words, start) => {
    expect(buildPrompt(words)).toMatch(new RegExp(`^${start.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}`));
  });

  it('stops at the first candidate that would pass 760 characters, trying no shorter one after it', () => {
    // 63 + 690 + 2 = 755 fits; the next core term "CHoCH" would need 762.
    const prompt = buildPrompt(['x'.repeat(690)]);
    expect(prompt).toBe(`${PREFIX}${'x'.repeat(690)}.`);
  });

  it('stays within 759 characters whatever the user words', () => {
    const words = Array.from({ length: 200 }, (_, i) => `palabra${i}`);
    const prompt = buildPrompt(words);
    expect(prompt.length).toBeLessThanOrEqual(759);
    expect(prompt.endsWith('.')).toBe(true);
  });

  it('is the bare prefix when a user word longer than 695 characters blocks everything', () => {
    expect(buildPrompt(['y'.repeat(696)])).toBe(PREFIX);
    expect(buildPrompt(['y'.repeat(695)])).toBe(`${PREFIX}${'y'.repeat(695)}.`);
  });
});
