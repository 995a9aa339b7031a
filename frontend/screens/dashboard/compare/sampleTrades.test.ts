import { describe, expect, it } from 'vitest';
import type { Note } from '../../../data/journal/types';
import { trade } from '../../../testing/fixtures/summary';
import { newSample, type Sample } from './samples';
import { sampleTrades, type SampleScope } from './sampleTrades';

const trades = [
  trade({ id: 'a1', account: 'a', root: 'MNQ', day: '2026-03-02' }),
  trade({ id: 'a2', account: 'a', root: 'MES', day: '2026-03-05' }),
  trade({ id: 'b1', account: 'b', root: 'MNQ', day: '2026-03-05' }),
  trade({ id: 'h1', account: 'hidden', root: 'MNQ', day: '2026-03-02' }),
  trade({ id: 'open', account: 'a', status: 'open', netPnl: null }),
];

const tagged: Record<string, number[]> = { 'trade:a1': [1], 'day:2026-03-05': [2] };
const scope: SampleScope = {
  visibleKeys: ['a', 'b'],
  roots: ['MES', 'MNQ'],
  tagIds: new Set([1, 2]),
  getNote: (kind, ref) => ({ tagIds: tagged[`${kind}:${ref}`] ?? [] }) as Pick<Note, 'tagIds'>,
  today: new Date(2026, 2, 10),
};

const ids = (sample: Partial<Sample>) => sampleTrades(trades, newSample(0, sample), scope).map((t) => t.id);

describe('sampleTrades', () => {
  it.each<[string, Partial<Sample>, string[]]>([
    ['no filter: closed trades of visible accounts', {}, ['a1', 'a2', 'b1']],
    ['one account', { accounts: ['b'] }, ['b1']],
    ['only a hidden account falls back to every visible one', { accounts: ['hidden'] }, ['a1', 'a2', 'b1']],
    ['a root', { assets: ['MES'] }, ['a2']],
    ['a root without trades is ignored', { assets: ['ES'] }, ['a1', 'a2', 'b1']],
    ['custom without a range covers every day', { period: 'custom', range: [null, null] }, ['a1', 'a2', 'b1']],
    ['a one-day range', { period: 'custom', range: ['2026-03-05', '2026-03-05'] }, ['a2', 'b1']],
    ['the week to today', { period: 'week' }, []],
    ['the month to today', { period: 'month' }, ['a1', 'a2', 'b1']],
    ['a trade tag', { tags: [1] }, ['a1']],
    ['a day tag counts for the day', { tags: [2] }, ['a2', 'b1']],
    ['any of two tags', { tags: [1, 2] }, ['a1', 'a2', 'b1']],
    ['all of two tags', { tags: [1, 2], tagMode: 'all' }, []],
    ['a deleted tag is ignored', { tags: [9] }, ['a1', 'a2', 'b1']],
  ])('%s', (_, sample, expected) => {
    expect(ids(sample)).toEqual(expected);
  });
});
