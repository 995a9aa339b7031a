import { describe, expect, it } from 'vitest';
import { dayMistakeKey, tradeMistakeKey } from '../../../data/journal/refs';
import type { Note, NoteScope } from '../../../data/journal/types';
import type { ResultMistake } from '../../../data/stats/results';
import { trade } from '../../../testing/fixtures/summary';
import { newSample, type Sample } from './samples';
import { allSampleStats, sampleStats } from './sampleStats';
import { sampleTrades } from './sampleTrades';

// Two accounts over three days, exits out of entry order, a trade and a day mistake with ideal results, a mark
// without one, ratings and tags: each sample below picks a different part of it.
const trades = [
  trade({ id: 'a1', account: 'a', root: 'MNQ', day: '2026-03-02', netPnl: 120, exitTime: Date.UTC(2026, 2, 2, 19) }),
  trade({ id: 'a2', account: 'a', root: 'MES', day: '2026-03-02', netPnl: -45.5 }),
  trade({ id: 'b1', account: 'b', root: 'MNQ', day: '2026-03-02', netPnl: -80 }),
  trade({ id: 'b2', account: 'b', root: 'MNQ', day: '2026-03-03', netPnl: 0 }),
  trade({ id: 'a3', account: 'a', root: 'MNQ', day: '2026-03-04', netPnl: 33.25 }),
  trade({ id: 'b3', account: 'b', root: 'MES', day: '2026-03-04', netPnl: -12 }),
  trade({ id: 'h1', account: 'hidden', root: 'MNQ', day: '2026-03-04', netPnl: 500 }),
  trade({ id: 'open', account: 'a', status: 'open', netPnl: null }),
];
const mistakes = new Map<string, ResultMistake>([
  [tradeMistakeKey('b1'), { day: '2026-03-02', account: 'b', ideal_pnl: 20 }],
  [tradeMistakeKey('a2'), { day: '2026-03-02', account: 'a', ideal_pnl: null }],
  [dayMistakeKey('2026-03-04', 'a'), { day: '2026-03-04', account: 'a', ideal_pnl: -5 }],
]);
const ratings: Record<string, number> = { a1: 5, b1: 2, a3: 4 };
const tagged: Record<string, number[]> = { 'trade:a1': [1], 'day:2026-03-04': [2] };
const getNote = (kind: NoteScope, ref: string) =>
  ({ rating: (kind === 'trade' && ratings[ref]) || null, tagIds: tagged[`${kind}:${ref}`] ?? [] }) as Pick<
    Note,
    'rating' | 'tagIds'
  >;
const scope = { visibleKeys: ['a', 'b'], roots: ['MES', 'MNQ'], tagIds: new Set([1, 2]), getNote };

const samples = (list: Partial<Sample>[]) => list.map((over, index) => newSample(index, over));

describe('allSampleStats', () => {
  it.each<[string, Partial<Sample>[]]>([
    ['the default pair: as they went and perfect', [{}, { perfect: true }]],
    [
      'perfect mode that changes nothing',
      [
        { accounts: ['b'], assets: ['MES'] },
        { accounts: ['b'], assets: ['MES'], perfect: true },
      ],
    ],
    ['a day mistake folded in one account', [{ accounts: ['a'], perfect: true }, { accounts: ['a'] }]],
    ['periods and a range', [{ period: 'custom', range: ['2026-03-02', '2026-03-03'] }, { period: 'week' }]],
    ['tags, any and all', [{ tags: [1, 2] }, { tags: [1, 2], tagMode: 'all' }, { tags: [2], perfect: true }]],
    ['a sample without trades beside a full one', [{ assets: ['MES'], tags: [1] }, { perfect: true }, {}]],
  ])('%s: the figures of each sample on its own', (_, list) => {
    const chosen = samples(list);
    const alone = chosen.map((sample) => sampleStats(sample, sampleTrades(trades, sample, scope), mistakes, getNote));
    expect(allSampleStats(chosen, trades, scope, mistakes)).toEqual(alone);
  });
});
