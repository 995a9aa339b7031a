import { describe, expect, it } from 'vitest';
import { tradeMistakeKey } from '../../../data/journal/refs';
import type { Note } from '../../../data/journal/types';
import type { ResultMistake } from '../../../data/stats/results';
import { trade } from '../../../testing/fixtures/summary';
import { barPercent, bestIndex, compareFigures, compareRows } from './compareRows';
import { newSample } from './samples';
import { curveRows, sampleStats } from './sampleStats';

const noRating = () => ({ rating: null }) as Pick<Note, 'rating'>;
const shownFor = (stats: ReturnType<typeof sampleStats>) =>
  Object.fromEntries(
    compareRows.map((row) => {
      const value = row.value(stats);
      return [row.label, value === null ? '—' : row.show(value, stats)];
    }),
  );

describe('bestIndex', () => {
  it.each<[string, (number | null)[], 'high' | 'low' | null, number | null]>([
    ['highest', [1, 3, 2], 'high', 1],
    ['lowest', [1, 3, 2], 'low', 0],
    ['negatives: closest to zero is high', [-50, -10], 'high', 1],
    ['a tie marks nobody', [3, 3, 1], 'high', null],
    ['one known value marks nobody', [3, null], 'high', null],
    ['no direction', [1, 3], null, null],
  ])('%s', (_, values, better, expected) => {
    expect(bestIndex(values, better)).toBe(expected);
  });
});

describe('compared figures', () => {
  it('writes a sample without trades as zeros and dashes and draws no curve', () => {
    const empty = sampleStats(newSample(0), [], new Map(), noRating);
    expect(shownFor(empty)).toEqual({
      Trades: '0',
      'P&L neto': '$0,00',
      'Win rate': '—',
      'Profit factor': '—',
      'Esperanza por trade': '—',
      'Ganancia media': '—',
      'Pérdida media': '—',
      'Mayor ganador': '—',
      'Mayor perdedor': '—',
      'Días operados': '0',
      'Días verdes': '—',
      'Mejor día': '—',
      'Peor día': '—',
      'Drawdown máx.': '—',
      'Racha ganadora máx.': '0',
      'Racha perdedora máx.': '0',
      'Duración media': '—',
      'Ejecución media': '—',
      'Trades con error': '0 (0 %)',
    });
    expect(curveRows([empty])).toEqual([]);
  });

  it('writes every figure of a sample, counting marked trades whatever the perfect switch', () => {
    const trades = [
      trade({ id: 't1', day: '2026-03-02', netPnl: 100 }),
      trade({ id: 't2', day: '2026-03-02', netPnl: -40 }),
      trade({ id: 't3', day: '2026-03-03', netPnl: 60 }),
    ];
    const mistakes = new Map<string, ResultMistake>([
      [tradeMistakeKey('t2'), { day: '2026-03-02', account: 'c/a', ideal_pnl: null }],
    ]);
    const ratings: Record<string, number> = { t1: 4, t2: 3 };
    const stats = sampleStats(
      newSample(0),
      trades,
      mistakes,
      (_, ref) => ({ rating: ratings[ref] ?? null }) as Pick<Note, 'rating'>,
    );
    expect(shownFor(stats)).toMatchObject({
      Trades: '3',
      'P&L neto': '$120,00',
      'Win rate': '67 %',
      'Profit factor': '4,00',
      'Esperanza por trade': '$40,00',
      'Pérdida media': '-$40,00',
      'Días operados': '2',
      'Días verdes': '100 %',
      'Peor día': '$60,00',
      'Drawdown máx.': '-$40,00',
      'Duración media': '5 min',
      'Ejecución media': '3,5 / 5',
      'Trades con error': '1 (33 %)',
    });
  });

  it('marks the better sample and never the count rows, and scales the bars', () => {
    const mistakes = new Map<string, ResultMistake>([
      [tradeMistakeKey('x'), { day: '2026-03-02', account: 'c/a', ideal_pnl: 50 }],
    ]);
    const trades = [trade({ id: 'x', netPnl: -100 }), trade({ netPnl: 30 })];
    const real = sampleStats(newSample(0), trades, mistakes, noRating);
    const perfect = sampleStats(newSample(1, { perfect: true }), trades, mistakes, noRating);
    const figures = Object.fromEntries(compareFigures([real, perfect]).map((figure) => [figure.row.label, figure]));
    expect(figures['P&L neto']).toMatchObject({ values: [-70, 80], best: 1, scale: 80 });
    expect(figures['Racha perdedora máx.']).toMatchObject({ values: [1, 0], best: 1 });
    expect(figures['Trades con error']).toMatchObject({ values: [1, 1], best: null });
    for (const label of ['Trades', 'Días operados', 'Duración media']) expect(figures[label]!.best).toBeNull();
    expect(compareFigures([real]).every((figure) => figure.best === null)).toBe(true);
    expect(barPercent(-70, 80)).toBe(87.5);
    expect(barPercent(0, 80)).toBe(2);
  });

  it('aligns the curves by trade number', () => {
    const a = sampleStats(
      newSample(0, { id: 'a' }),
      [trade({ netPnl: 10 }), trade({ netPnl: 5 })],
      new Map(),
      noRating,
    );
    const b = sampleStats(newSample(1, { id: 'b' }), [trade({ netPnl: -3 })], new Map(), noRating);
    expect(curveRows([a, b])).toEqual([
      { n: 1, a: 10, b: -3 },
      { n: 2, a: 15 },
    ]);
  });
});
