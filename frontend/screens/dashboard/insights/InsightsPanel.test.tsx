// @vitest-environment jsdom
import { MantineProvider } from '@mantine/core';
import { cleanup, render, screen } from '@testing-library/react';
import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import type { Trade } from '../../../data/deepcharts/types';
import { JournalContext, type JournalContextValue } from '../../../data/journal/useJournal';
import { emptyNote } from '../../../data/journal/notes';
import type { Mistake } from '../../../data/journal/types';
import { stubLayout } from '../../../testing/jsdomLayout';
import { trade } from '../../../testing/fixtures/summary';
import { InsightsPanel } from './InsightsPanel';

function renderPanel(trades: Trade[], mistakes: Map<string, Mistake> = new Map()) {
  const getNote = emptyNote;
  const journal = { getNote, notes: {}, tags: [], mistakes } as unknown as JournalContextValue;
  render(
    <MantineProvider>
      <JournalContext.Provider value={journal}>
        <InsightsPanel trades={trades} />
      </JournalContext.Provider>
    </MantineProvider>,
  );
}

const EMPTY = 'Aún no hay suficientes trades o notas en este periodo para sacar conclusiones fiables.';

describe('InsightsPanel', () => {
  beforeAll(stubLayout);
  afterEach(cleanup);

  it('shows its empty line below 5 trades, even with a costly mistake', () => {
    const trades = [1, 2, 3, 4].map(() => trade({ netPnl: -100 }));
    renderPanel(trades, new Map([['x', { day: '2026-03-02', account: 'c/a', trade: null, ideal_pnl: 0 }]]));
    expect(screen.getByText('Análisis automático')).toBeTruthy();
    expect(
      screen.getByText('Sale de tus trades, tus notas, tus etiquetas y tus errores del periodo seleccionado.'),
    ).toBeTruthy();
    expect(screen.getByText(EMPTY)).toBeTruthy();
  });

  it('lists warnings and compliments with their tone, using each trade’s real result', () => {
    // The ideal result of the day mistake must not replace the trades' own results.
    const trades = [1, 2, 3, 4, 5].map(() => trade({ netPnl: -40, mfe: 10, mae: 2, points: 9 }));
    renderPanel(trades, new Map([['x', { day: '2026-03-02', account: 'c/a', trade: null, ideal_pnl: 100 }]]));
    expect(screen.queryByText(EMPTY)).toBeNull();
    expect(screen.getByTestId('insight-mistake-cost').dataset.tone).toBe('warn');
    expect(screen.getByText('Los errores marcados te han costado $300')).toBeTruthy();
    expect(screen.getByTestId('insights-panel').querySelectorAll('[data-tone]')).toHaveLength(1);
  });
});
