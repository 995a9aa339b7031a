// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import { File as NodeFile } from 'node:buffer';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import type { Trade } from '../../data/deepcharts/types';
import { freshJournalPerTest } from '../../testing/freshDb';
import { useJournal } from '../../data/journal/useJournal';
import { stubEditorLayout } from '../../testing/jsdomLayout';
import { Providers } from '../../testing/journalHarness';
import { openTrade, trade } from '../../testing/fixtures/journalTrades';
import { TradeDrawer } from './TradeDrawer';

// The share button is tested on its own.

const TRADE = 'rithmic/acc01|NQH4|1710145800000';
const REF = 'acc01|NQH4|1710145800000';

const journal = freshJournalPerTest();

beforeAll(stubEditorLayout);
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

function Loaded({ children }: { children: React.ReactNode }) {
  return useJournal().loaded ? children : <p>cargando</p>;
}

async function showDrawer(shown: Trade, onClose = () => undefined) {
  render(
    <Providers trades={[shown]}>
      <Loaded>
        <TradeDrawer trade={shown} onClose={onClose} />
      </Loaded>
    </Providers>,
  );
  await waitFor(() => expect(document.querySelector('.ProseMirror')).not.toBeNull());
  return screen.getByRole('dialog');
}

const stat = (drawer: HTMLElement, label: string) => within(drawer).getByText(label).nextElementSibling!.textContent;
const storedNote = async () =>
  (
    await journal.db.select<{ rating: number | null; content: string | null }>(
      "SELECT rating, content FROM notes WHERE scope = 'trade' AND ref = $1",
      [REF],
    )
  )[0];

// jsdom's files cannot be read; the web view's can, like node's.
const picture = (name: string) =>
  new NodeFile([new Uint8Array([137, 80, 78, 71])], name, { type: 'image/png' }) as unknown as File;

describe('TradeDrawer', () => {
  it('titles a closed trade, shows its figures and stores its rating and note through the journal', async () => {
    const closed = trade(TRADE, {
      qty: 2,
      closedQty: 2,
      points: 20,
      netPnl: 392.5,
      commission: 7.5,
      mae: 2.5,
      mfe: 14,
    });
    const onClose = vi.fn();
    const drawer = await showDrawer(closed, onClose);

    expect(within(drawer).getByRole('heading', { level: 3 }).textContent).toBe('NQ');
    expect(within(drawer).getByText('Long')).toBeTruthy();
    expect(within(drawer).queryByText('Abierto')).toBeNull();
    expect(within(drawer).getByText('Evaluación 50K · 2024-03-11')).toBeTruthy();
    expect(['P&L neto', 'Contratos', 'Puntos', 'Duración', 'MAE', 'MFE'].map((label) => stat(drawer, label))).toEqual([
      '$392,50',
      '2',
      '10',
      '1 min 0 s',
      '2,5 pts',
      '14 pts',
    ]);
    expect(
      within(drawer).getByText(/^Entrada 11\/03, 09:30:00 · salida 11\/03, 09:31:00 · comisión \$7,50$/),
    ).toBeTruthy();
    expect(within(drawer).getByText('He cometido un error en este trade')).toBeTruthy();
    for (const section of ['Etiquetas', 'Ejecución', 'Notas', 'Fotos'])
      expect(within(drawer).getByText(section)).toBeTruthy();

    fireEvent.click(within(drawer).getByRole('button', { name: 'Buena' }));
    await waitFor(async () => expect((await storedNote())?.rating).toBe(4));

    const editor = (document.querySelector('.ProseMirror') as HTMLElement & { editor: import('@tiptap/react').Editor })
      .editor;
    act(() => void editor.chain().focus('end').insertContent('Rechazo en el VWAP').run());
    await waitFor(async () => expect((await storedNote())?.content).toContain('Rechazo en el VWAP'), { timeout: 2000 });
    expect((await storedNote())?.rating).toBe(4);

    fireEvent.keyDown(drawer, { key: 'Escape' });
    expect(onClose).toHaveBeenCalled();
  });

  it('shows an open short with dashes, no exit part and no mistake editor', async () => {
    const open = openTrade(TRADE, { side: 'short' });
    const drawer = await showDrawer(open);

    expect(within(drawer).getByText('Short')).toBeTruthy();
    expect(within(drawer).getByText('Abierto')).toBeTruthy();
    expect(['P&L neto', 'Salida', 'Puntos', 'MAE', 'MFE'].map((label) => stat(drawer, label))).toEqual([
      '—',
      '—',
      '—',
      '—',
      '—',
    ]);
    expect(within(drawer).getByText(/^Entrada 11\/03, 09:30:00 · comisión \$0,00$/)).toBeTruthy();
    expect(within(drawer).queryByText('He cometido un error en este trade')).toBeNull();
  });

  it("puts a picture pasted into the note among the trade's photos, titled with the time", async () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date(2024, 2, 11, 14, 5));
    await showDrawer(trade(TRADE));
    fireEvent.paste(document.querySelector('.ProseMirror')!, {
      clipboardData: { files: [picture('a.png')], types: ['Files'], getData: () => '' },
    });
    await waitFor(() => expect(screen.getByDisplayValue('Captura 14:05')).toBeTruthy());
    expect(document.querySelector('.ProseMirror img')).toBeNull();
  });
});
