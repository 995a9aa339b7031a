// @vitest-environment jsdom
import { MantineProvider, Table } from '@mantine/core';
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { stubMediaQueries } from '../../testing/jsdomLayout';
import type { Trade } from '../../data/deepcharts/types';
import { TradeRow } from './TradeRow';

const closed = {
  id: 'rithmic/apex-001|MNQ-202503-CME|1741962480000',
  account: 'rithmic/apex-001',
  root: 'MNQ',
  side: 'short',
  status: 'closed',
  source: 'fills',
  day: '2025-03-14',
  entryTime: 1741962480000,
  qty: 2,
  entryPrice: 21000.5,
  exitPrice: 20990.25,
  netPnl: -1234.5,
} as Trade;

function renderRow(trade: Trade, rating: number | null = null, onOpen = vi.fn()) {
  render(
    <MantineProvider>
      <Table>
        <Table.Tbody>
          <TradeRow
            trade={trade}
            accountLabel="Apex 1"
            tags={[{ id: 1, label: 'ATR 35,5', color: 'blue' }]}
            rating={rating}
            onOpen={onOpen}
          />
        </Table.Tbody>
      </Table>
    </MantineProvider>,
  );
  return { cells: screen.getAllByRole('cell').map((cell) => cell.textContent), onOpen };
}

describe('TradeRow', () => {
  beforeAll(() => stubMediaQueries(true));
  afterEach(cleanup);

  it('writes each column of a closed trade and opens it on click', () => {
    const { cells, onOpen } = renderRow(closed, 4);
    expect(cells).toEqual([
      '2025-03-14',
      '14/03, 15:28:00',
      'Apex 1',
      'MNQ',
      'Short',
      '2',
      '21.000,5',
      '20.990,25',
      'ATR 35,5',
      '4',
      '-$1234,50',
    ]);
    fireEvent.click(screen.getByText('Apex 1'));
    expect(onOpen).toHaveBeenCalledWith(closed.id);
  });

  it('shows an open trade as "Abierto" with no net result, even when partly closed with a result', () => {
    const { cells } = renderRow({ ...closed, status: 'open', exitPrice: 20995, netPnl: 50 });
    expect([cells[7], cells[10]]).toEqual(['Abierto', '—']);
  });

  it.each([[null], [0], [6], [2.5]])('leaves the rating cell empty for %j', (rating) => {
    expect(renderRow(closed, rating).cells[9]).toBe('');
  });

  it('marks a history trade with "historial" and explains it on hover', async () => {
    const { cells } = renderRow({ ...closed, source: 'history' });
    expect(cells[0]).toBe('2025-03-14historial');
    fireEvent.pointerEnter(screen.getByText('historial'));
    fireEvent.mouseMove(screen.getByText('historial'));
    await waitFor(() =>
      expect(screen.getByText(/^Trade antiguo que DeepCharts ya no guarda ejecución a ejecución\./)).toBeTruthy(),
    );
  });
});
