// @vitest-environment jsdom
import { act, renderHook } from '@testing-library/react';
import { beforeEach, describe, expect, it } from 'vitest';
import { openNodeDb, type NodeDb } from '../../testing/testHost';
import { prefNames } from './keys';
import { prefWritesSettled } from './prefs';
import { prefStore, usePref } from './prefStore';

let env: NodeDb;
const mirrorRows = () => env.db.select("SELECT key, value FROM settings WHERE key LIKE 'ui.%' ORDER BY key");

beforeEach(async () => {
  localStorage.clear();
  env = await openNodeDb();
});

describe('usePref', () => {
  it('writes a new key’s default into storage and the mirror, and each change after', async () => {
    const { result } = renderHook(() => usePref(prefNames.newsCurrencies));
    expect(localStorage.getItem('tavlo.news.currencies')).toBe('["USD"]');
    act(() => result.current[1](['USD', 'EUR']));
    expect(localStorage.getItem('tavlo.news.currencies')).toBe('["USD","EUR"]');
    await prefWritesSettled();
    expect(await mirrorRows()).toEqual([{ key: 'ui.tavlo.news.currencies', value: '["USD","EUR"]' }]);
  });

  it('starts from the stored value, or the default when the text is not JSON', () => {
    localStorage.setItem('tavlo.dashboard.unit', '"pct"');
    localStorage.setItem('tavlo.dashboard.tab', 'summary');
    expect(renderHook(() => usePref(prefNames.dashboardUnit)).result.current[0]).toBe('pct');
    expect(renderHook(() => usePref(prefNames.dashboardTab)).result.current[0]).toBe('summary');
    expect(localStorage.getItem('tavlo.dashboard.tab')).toBe('"summary"');
  });

  it('writes nothing when the value equals the stored text', async () => {
    localStorage.setItem('tavlo.sidebar.collapsed', 'true');
    renderHook(() => usePref(prefNames.sidebarCollapsed));
    await prefWritesSettled();
    expect(await mirrorRows()).toEqual([]);
  });

  it('shows every reader of one preference the same value after a change made through any of them', async () => {
    const first = renderHook(() => usePref(prefNames.dashboardTags));
    const second = renderHook(() => usePref(prefNames.dashboardTags));
    act(() => first.result.current[1]((tags) => [...tags, 3]));
    act(() => second.result.current[1]((tags) => [...tags, 7]));
    expect(first.result.current[0]).toEqual([3, 7]);
    expect(second.result.current[0]).toBe(first.result.current[0]);
    expect(prefStore(prefNames.dashboardTags).get()).toBe(first.result.current[0]);
    await prefWritesSettled();
  });
});
