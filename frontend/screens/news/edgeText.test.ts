import { describe, expect, it } from 'vitest';
import type { NewsEdge } from '../../data/news/types';
import { edgeTooltip, sortedEdges } from './edgeText';

const edge = (title: string, verdict: NewsEdge['verdict'], avgDay: number, days = 3): NewsEdge => ({
  title,
  days,
  avgDay,
  dayWinRate: 2 / 3,
  baseline: 50,
  verdict,
});

describe('edgeTooltip', () => {
  it.each([
    [edge('A', 'few', 10, 1), 'Solo 1 día operado con esta noticia (hacen falta 3)'],
    [edge('A', 'few', 10, 2), 'Solo 2 días operados con esta noticia (hacen falta 3)'],
    [edge('A', 'better', 1234.5), 'Rindes mejor · media $1234,50 vs tu día medio $50,00 · 67% días verdes · 3 días'],
    [edge('A', 'worse', -80), 'Rindes peor · media -$80,00 vs tu día medio $50,00 · 67% días verdes · 3 días'],
    [edge('A', 'neutral', 50), 'Rindes como siempre · media $50,00 vs tu día medio $50,00 · 67% días verdes · 3 días'],
  ])('%o', (value, text) => {
    expect(edgeTooltip(value)).toBe(text);
  });
});

describe('sortedEdges', () => {
  it('puts verdicts first and "few" last, each by mean day downwards, ties in their first order', () => {
    const edges = [
      edge('few high', 'few', 500, 2),
      edge('worse', 'worse', -100),
      edge('neutral tie 1', 'neutral', 40),
      edge('better', 'better', 300),
      edge('few low', 'few', -5, 1),
      edge('neutral tie 2', 'neutral', 40),
    ];
    const titles = sortedEdges(new Map(edges.map((e) => [e.title, e]))).map((e) => e.title);
    expect(titles).toEqual(['better', 'neutral tie 1', 'neutral tie 2', 'worse', 'few high', 'few low']);
  });
});
