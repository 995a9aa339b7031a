// @vitest-environment jsdom
import { act, render, renderHook, screen, waitFor } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { openNodeDb } from '../../testing/testHost';
import { freshAppData } from '../../testing/fixtures/appData';
import { JournalProvider } from './JournalProvider';
import { useJournal } from './useJournal';

function TagList() {
  const { loaded, tags } = useJournal();
  return <p>{loaded ? `listo: ${tags.map((tag) => tag.name).join(', ')}` : 'cargando'}</p>;
}

describe('JournalProvider', () => {
  it('refuses a screen outside it', () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    expect(() => renderHook(() => useJournal())).toThrow('useJournal outside JournalProvider');
  });

  describe('with a database', () => {
    beforeEach(async () => {
      const { db } = await openNodeDb();
      freshAppData();
      await db.execute("INSERT INTO tags (name, color) VALUES ('POC', 'blue')");
    });

    it('loads the journal and publishes what the operations change', async () => {
      render(
        <JournalProvider reportFailure={() => undefined}>
          <TagList />
        </JournalProvider>,
      );
      expect(screen.getByText('cargando')).toBeTruthy();
      await waitFor(() => expect(screen.getByText('listo: POC')).toBeTruthy());
    });

    it('lets an operation re-render its screens', async () => {
      const { result } = renderHook(() => useJournal(), {
        wrapper: ({ children }) => <JournalProvider reportFailure={() => undefined}>{children}</JournalProvider>,
      });
      await waitFor(() => expect(result.current.loaded).toBe(true));
      await act(() => result.current.ensureTag('ATR').then(() => undefined));
      expect(result.current.tags.map((tag) => tag.name)).toEqual(['ATR', 'POC']);
    });

    it("creates today's day note when the window gains focus on a weekday", async () => {
      vi.useFakeTimers({ toFake: ['Date'] });
      vi.setSystemTime(new Date(2024, 2, 9, 12, 0));
      try {
        const { result } = renderHook(() => useJournal(), {
          wrapper: ({ children }) => <JournalProvider reportFailure={() => undefined}>{children}</JournalProvider>,
        });
        await waitFor(() => expect(result.current.loaded).toBe(true));
        expect(result.current.notes.day.size).toBe(0);
        vi.setSystemTime(new Date(2024, 2, 11, 8, 0));
        window.dispatchEvent(new Event('focus'));
        await waitFor(() => expect([...result.current.notes.day.keys()]).toEqual(['2024-03-11']));
      } finally {
        vi.useRealTimers();
      }
    });
  });

  it('never loads without a database', async () => {
    const { result } = renderHook(() => useJournal(), { wrapper: JournalProvider });
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(result.current.loaded).toBe(false);
  });
});
