import { describe, expect, it } from 'vitest';
import { feedItem } from '../../testing/fixtures/feedItem';
import { freshDbPerTest } from '../../testing/freshDb';
import { normalizeNews } from './normalize';
import { listNews, upsertNews } from './store';
import type { FeedItem } from './types';

freshDbPerTest();

const cpi = (over: FeedItem = {}) => feedItem({ actual: '0.5%', ...over });

describe('upsertNews and listNews', () => {
  it('stores normalised rows and lists them by time, ties in the order stored', async () => {
    const events = normalizeNews([
      cpi({ title: 'Late', date: '2024-03-13T10:00:00Z' }),
      cpi({ title: 'B', date: '2024-03-12T12:30:00Z' }),
      cpi({ title: 'A', date: '2024-03-12T12:30:00Z', forecast: '' }),
      cpi({ title: 'Holiday', impact: 'Holiday', date: '2024-03-11T00:00:00-04:00' }),
    ]);
    await upsertNews(events);
    const stored = await listNews();
    expect(stored.map((e) => e.title)).toEqual(['Holiday', 'B', 'A', 'Late']);
    expect(stored).toEqual([events[3], events[1], events[2], events[0]]);
  });

  it('keeps a known actual when the feed drops it, clears a figure sent empty, keeps title and currency', async () => {
    const [stored] = normalizeNews([cpi({ actual: '0.5%' })]);
    await upsertNews([stored!]);
    const [refetched] = normalizeNews([cpi({ impact: 'Low', forecast: '', previous: '0.2%', actual: '' })]);
    await upsertNews([{ ...refetched!, title: 'Renamed', currency: 'EUR' }]);
    expect(await listNews()).toEqual([{ ...stored, impact: 'Low', forecast: null, previous: '0.2%', actual: '0.5%' }]);

    await upsertNews(normalizeNews([cpi({ actual: '0.6%' })]));
    expect((await listNews())[0]!.actual).toBe('0.6%');
  });

  it('lets a later copy of an id in the same list win, as if stored one after the other', async () => {
    await upsertNews(normalizeNews([cpi({ actual: '0.5%' }), cpi({ impact: 'Low', actual: '' })]));
    expect(await listNews()).toMatchObject([{ impact: 'Low', actual: '0.5%' }]);
  });

  it('stores a long list in one go', async () => {
    const items = Array.from({ length: 2500 }, (_, i) =>
      cpi({ title: `Event ${i}`, date: new Date(Date.UTC(2024, 0, 1) + i * 60_000).toISOString() }),
    );
    await upsertNews(normalizeNews(items));
    const stored = await listNews();
    expect(stored).toHaveLength(2500);
    expect(stored[2499]!.title).toBe('Event 2499');
  });

  it('does nothing for an empty list', async () => {
    await upsertNews([]);
    expect(await listNews()).toEqual([]);
  });
});
