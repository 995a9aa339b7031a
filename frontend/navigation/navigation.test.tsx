// @vitest-environment jsdom
import { act, renderHook } from '@testing-library/react';
import { expect, it } from 'vitest';
import { navigate, useView, viewState } from './navigation';

it('makes a new record at every navigation, also twice to the same journal day', () => {
  const { result } = renderHook(() => useView());
  const start = result.current;
  expect(start).toMatchObject({ view: 'dashboard', journalDay: null });

  act(() => navigate('journal', { journalDay: '2024-03-05' }));
  const first = result.current;
  act(() => navigate('journal', { journalDay: '2024-03-05' }));
  const second = result.current;
  act(() => navigate('accounts'));

  expect(first).toEqual({ view: 'journal', journalDay: '2024-03-05', seq: start.seq + 1 });
  expect(second).toEqual({ view: 'journal', journalDay: '2024-03-05', seq: start.seq + 2 });
  expect(result.current).toEqual({ view: 'accounts', journalDay: null, seq: start.seq + 3 });
  expect(viewState.get()).toBe(result.current);
});

it('returns the same record until the next navigation', () => {
  const { result, rerender } = renderHook(() => useView());
  const before = result.current;
  rerender();
  expect(result.current).toBe(before);
});
