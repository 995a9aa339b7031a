// @vitest-environment jsdom
import { act, cleanup, configure, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import type { Editor } from '@tiptap/core';
import { File as NodeFile } from 'node:buffer';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Db } from '../data/db/db';
import { freshAppData } from '../testing/fixtures/appData';
import type { Account } from '../data/tavlo';
import { stubEditorLayout } from '../testing/jsdomLayout';
import { navigate } from '../navigation/navigation';
import { openNodeDb } from '../testing/testHost';
import { JournalPage } from './JournalPage';
import { Providers } from '../testing/journalHarness';
import { trade } from '../testing/fixtures/journalTrades';

// The share buttons are tested on their own.

const SATURDAY = new Date(2024, 2, 16, 14, 5);
const FRIDAY = 'rithmic/acc01|NQH4|1709886600000';
const account = (key: string, label: string) => ({ key, label, hidden: 0, merged_into: null }) as Account;
const ACCOUNTS = [account('rithmic/acc01', 'Evaluación 50K'), account('rithmic/acc02', 'Fondeada 1')];
const TRADES = [
  trade(FRIDAY, { day: '2024-03-08', entryTime: new Date(2024, 2, 8, 9, 30).getTime(), netPnl: 150 }),
  trade('rithmic/acc02|ESH4|1710149400000', {
    day: '2024-03-11',
    account: 'rithmic/acc02',
    root: 'ES',
    symbol: 'ESH4',
    entryTime: new Date(2024, 2, 11, 10, 30).getTime(),
    netPnl: -60,
  }),
  trade('rithmic/acc02|ESH4|1710145800000', {
    day: '2024-03-11',
    account: 'rithmic/acc02',
    root: 'ES',
    symbol: 'ESH4',
    entryTime: new Date(2024, 2, 11, 9, 30).getTime(),
    netPnl: 90,
  }),
];

let db: Db;

beforeAll(() => {
  // Loading and storing go through real SQLite, slow on a loaded machine.
  configure({ asyncUtilTimeout: 5000 });
  stubEditorLayout();
});
beforeEach(async () => {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(SATURDAY);
  localStorage.clear();
  ({ db } = await openNodeDb());
  freshAppData();
  act(() => navigate('journal'));
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

async function showPage(trades = TRADES) {
  render(
    <Providers trades={trades} accounts={ACCOUNTS}>
      <JournalPage />
    </Providers>,
  );
  await waitFor(() => expect(document.querySelector('.ProseMirror')).not.toBeNull());
}

const shownTitle = () => screen.getByRole('heading', { level: 3 }).textContent;
const dayButton = (date: string) => screen.getByRole('button', { name: (name) => name.startsWith(date) });
const activeTab = () => screen.getByRole('tab', { selected: true }).textContent;
const currentEditor = () => (document.querySelector('.ProseMirror') as HTMLElement & { editor: Editor }).editor;
const storedDayNote = async (day: string) =>
  (await db.select<{ content: string | null }>("SELECT content FROM notes WHERE scope = 'day' AND ref = $1", [day]))[0]
    ?.content;
const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

describe('JournalPage', () => {
  it('on a weekend without trades or notes shows an empty today with only its own tab', async () => {
    await showPage([]);
    expect(screen.getByText('Aún no hay días con trades.')).toBeTruthy();
    expect(screen.getByTestId('journal-count').textContent).toBe('0 días · 0 trades');
    expect(shownTitle()).toBe('sábado 16 de marzo 2024');
    const figures = [...document.querySelectorAll('p')]
      .map((p) => p.textContent)
      .filter((text) => /^(Trades|Win rate|P&L neto) /.test(text));
    expect(figures).toEqual(['Trades 0', 'Win rate 0%', 'P&L neto $0,00']);
    expect(screen.queryByRole('table')).toBeNull();
    expect(screen.getAllByRole('tab').map((tab) => tab.textContent)).toEqual(['Resumen del día']);
  });

  it('opens each requested day once per request', async () => {
    await showPage();
    expect(shownTitle()).toBe('lunes 11 de marzo 2024');
    expect(screen.getByTestId('journal-count').textContent).toBe('2 días · 3 trades');

    act(() => navigate('journal', { journalDay: '2024-03-08' }));
    expect(shownTitle()).toBe('viernes 8 de marzo 2024');
    fireEvent.click(dayButton('lun. 11 mar'));
    // A redraw for another reason leaves the user's pick alone.
    fireEvent.click(screen.getByRole('tab', { name: /^10:30/ }));
    expect(shownTitle()).toBe('lunes 11 de marzo 2024');
    // Asking again for the same day is a new request.
    act(() => navigate('journal', { journalDay: '2024-03-08' }));
    expect(shownTitle()).toBe('viernes 8 de marzo 2024');
  });

  it('shows the newest listed day for a requested day that the stored filter hides, and the day once it is cleared', async () => {
    localStorage.setItem('tavlo.journal.assets', '["NQ"]');
    act(() => navigate('journal', { journalDay: '2024-03-11' }));
    await showPage();
    expect(screen.getByTestId('journal-count').textContent).toBe('1 día · 1 trades');
    expect(shownTitle()).toBe('viernes 8 de marzo 2024');
    fireEvent.click(screen.getByRole('button', { name: 'Quitar filtro' }));
    expect(shownTitle()).toBe('lunes 11 de marzo 2024');
    expect(localStorage.getItem('tavlo.journal.assets')).toBe('[]');
  });

  it("opens a trade's tab from its row, the day's own tab on another day, and the trade again on coming back", async () => {
    await showPage();
    const rows = within(screen.getByRole('table')).getAllByRole('row');
    expect(rows.map((row) => row.textContent)).toEqual([
      '09:30:00ESLong1 @ 18.000$90,00',
      '10:30:00ESLong1 @ 18.000-$60,00',
    ]);
    expect(activeTab()).toBe('Resumen del día');

    fireEvent.click(rows[1]!);
    expect(activeTab()).toBe('10:30ESLong-$60,00');
    expect(rows[1]!.getAttribute('aria-selected')).toBe('true');
    expect(screen.getByText('Contratos')).toBeTruthy();

    fireEvent.click(dayButton('vie. 8 mar'));
    expect(activeTab()).toBe('Resumen del día');
    fireEvent.click(dayButton('lun. 11 mar'));
    expect(activeTab()).toBe('10:30ESLong-$60,00');
  });

  it('stores text typed just before picking another day into the day being left', async () => {
    await db.execute("INSERT INTO notes (scope, ref, content, updated_at) VALUES ('day', '2024-03-08', $1, 1)", [
      '{"type":"doc","content":[{"type":"paragraph","content":[{"type":"text","text":"viernes"}]}]}',
    ]);
    await showPage();
    act(() => void currentEditor().chain().focus('end').insertContent('lunes tranquilo').run());
    await act(() => sleep(300));
    fireEvent.click(dayButton('vie. 8 mar'));
    await waitFor(async () => expect(await storedDayNote('2024-03-11')).toContain('lunes tranquilo'));
    await waitFor(() => expect(currentEditor().getText()).toBe('viernes'));
    await act(() => sleep(700));
    expect(await storedDayNote('2024-03-08')).not.toContain('lunes');
    expect(dayButton('lun. 11 mar').textContent).toContain('2 trades · nota');
  });

  it('puts a picture pasted into the day note among the photos of the day, not in the note', async () => {
    await showPage();
    const picture = new NodeFile([new Uint8Array([137, 80, 78, 71])], 'a.png', {
      type: 'image/png',
    }) as unknown as File;
    fireEvent.paste(document.querySelector('.ProseMirror')!, {
      clipboardData: { files: [picture], types: ['Files'], getData: () => '' },
    });
    const photos = screen.getByText('Fotos del día').parentElement!;
    await waitFor(() => expect(within(photos).getByAltText('Captura 14:05')).toBeTruthy());
    expect(currentEditor().isEmpty).toBe(true);
  });
});
