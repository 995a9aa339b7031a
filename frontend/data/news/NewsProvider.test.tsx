// @vitest-environment jsdom
import { act, cleanup, renderHook, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { HttpResponse } from '../../host/http';
import { nodeHost } from '../../testing/testHost';
import { importNewsHistory } from './importCalendar';
import { freshDbPerTest } from '../../testing/freshDb';
import { NewsProvider, newsRefreshIntervalMs } from './NewsProvider';
import { useNews } from './useNews';

// The host as the provider meets it: desktop or plain browser, and the calendar's answer to an HTTP fetch.
const host = {
  desktop: true,
  feed: (): Promise<Partial<HttpResponse>> => Promise.resolve({ status: 200, body: '[]' }),
  fetches: 0,
};

freshDbPerTest();
beforeEach(() => {
  localStorage.clear();
  host.desktop = true;
  host.fetches = 0;
  const node = nodeHost();
  node.capabilities = {
    get desktop() {
      return host.desktop;
    },
    sql: true,
  };
  node.http.fetch = () => {
    host.fetches++;
    return host.feed() as Promise<HttpResponse>;
  };
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

const feedOf =
  (...items: object[]) =>
  () =>
    Promise.resolve({ status: 200, body: JSON.stringify(items) });
const cpi = { title: 'CPI m/m', country: 'USD', date: '2024-03-12T08:30:00-04:00', impact: 'High' };
const ecb = { title: 'ECB Press Conference', country: 'EUR', date: '2024-03-07T08:45:00-05:00', impact: 'High' };
const goodFriday = { title: 'Good Friday', country: 'USD', date: '2024-03-29T00:00:00-04:00', impact: 'Holiday' };
const retail = { title: 'Retail Sales', country: 'USD', date: '2024-03-14T08:30:00-04:00', impact: 'Medium' };

const wrapper = ({ children }: { children: ReactNode }) => <NewsProvider>{children}</NewsProvider>;
const renderNews = () => renderHook(() => useNews(), { wrapper });

describe('NewsProvider', () => {
  it('fetches the week at mount and serves it oldest first, by day, with the stored filters', async () => {
    host.feed = feedOf(goodFriday, cpi, ecb, retail);
    const before = Date.now();
    const { result } = renderNews();
    await waitFor(() => expect(result.current.events).toHaveLength(4));

    const news = result.current;
    expect(news.events.map((e) => e.title)).toEqual(['ECB Press Conference', 'CPI m/m', 'Retail Sales', 'Good Friday']);
    expect(news.byDay.get('2024-03-29')?.map((e) => e.title)).toEqual(['Good Friday']);
    expect(news.lastFetch).toBeGreaterThanOrEqual(before);
    expect(news.error).toBeNull();
    expect(news.events.filter(news.relevant).map((e) => e.title)).toEqual(['CPI m/m', 'Good Friday']);

    act(() => result.current.setCurrencies([]));
    expect(result.current.events.filter(result.current.relevant)).toHaveLength(3);
    expect(localStorage.getItem('tavlo.news.currencies')).toBe('[]');
    act(() => result.current.setImpacts([]));
    expect(result.current.events.filter(result.current.relevant)).toHaveLength(0);
  });

  it.each([
    [
      'a feed status outside 2xx',
      () => Promise.resolve({ status: 503, body: '' }),
      'Error: Calendario económico: HTTP 503',
    ],
    [
      'a refusal by the host',
      () => Promise.reject('url not allowed on the configured scope'),
      'url not allowed on the configured scope',
    ],
    ['a body that is not JSON', () => Promise.resolve({ status: 200, body: '<html>' }), /^Error: .*JSON/],
  ])('after %s shows the failure and still reloads the stored events', async (_, failingFeed, text) => {
    host.feed = feedOf(cpi);
    const { result } = renderNews();
    await waitFor(() => expect(result.current.events).toHaveLength(1));
    const { lastFetch } = result.current;
    await importNewsHistory('older.json', JSON.stringify([ecb]));

    host.feed = failingFeed;
    await act(() => result.current.refresh());
    expect(result.current.error).toMatch(text);
    expect(result.current.lastFetch).toBe(lastFetch);
    expect(result.current.events.map((e) => e.title)).toEqual(['ECB Press Conference', 'CPI m/m']);

    host.feed = feedOf(cpi, retail);
    await act(() => result.current.refresh());
    expect(result.current.error).toBeNull();
    expect(result.current.events).toHaveLength(3);
  });

  it('refreshes every three hours while mounted', async () => {
    vi.useFakeTimers({ toFake: ['setInterval', 'clearInterval'] });
    const { unmount } = renderNews();
    await waitFor(() => expect(host.fetches).toBe(1));
    act(() => vi.advanceTimersByTime(newsRefreshIntervalMs - 1));
    expect(host.fetches).toBe(1);
    act(() => vi.advanceTimersByTime(1));
    await waitFor(() => expect(host.fetches).toBe(2));
    unmount();
    vi.advanceTimersByTime(newsRefreshIntervalMs);
    expect(host.fetches).toBe(2);
  });

  it('does nothing in a plain browser', async () => {
    host.desktop = false;
    const { result } = renderNews();
    await act(() => result.current.refresh());
    expect(host.fetches).toBe(0);
    expect(result.current).toMatchObject({ events: [], lastFetch: null, error: null });
  });

  it('is required by useNews', () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    expect(() => renderHook(() => useNews())).toThrow('useNews outside NewsProvider');
  });
});
