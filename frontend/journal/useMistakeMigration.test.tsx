// @vitest-environment jsdom
import { act, cleanup, render, waitFor } from '@testing-library/react';
import { afterEach, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import type { Trade } from '../data/deepcharts/types';
import { freshJournalPerTest } from '../testing/freshDb';
import { useJournal } from '../data/journal/useJournal';
import { stubLayout } from '../testing/jsdomLayout';
import { useMistakeMigration } from './useMistakeMigration';
import { Providers } from '../testing/journalHarness';
import { trade } from '../testing/fixtures/journalTrades';

const journal = freshJournalPerTest();
let loaded = false;

function Shell() {
  useMistakeMigration();
  loaded = useJournal().loaded;
  return null;
}

const app = (trades: Trade[]) => (
  <Providers trades={trades}>
    <Shell />
  </Providers>
);

const settle = () => act(() => new Promise((resolve) => setTimeout(resolve, 50)));

beforeAll(stubLayout);
beforeEach(async () => {
  loaded = false;
  await journal.db.execute(
    `INSERT INTO day_mistakes (day, account, ideal_pnl) VALUES
       ('2024-03-11', 'rithmic/acc01', 99.999), ('2024-03-12', 'rithmic/acc01', 300), ('2024-03-13', 'rithmic/acc01', NULL)`,
  );
});
afterEach(() => {
  cleanup();
});

const tradeMistakes = () => journal.db.select('SELECT ref, day, account, ideal_pnl FROM trade_mistakes ORDER BY day');
const dayMistakes = () => journal.db.select<{ day: string }>('SELECT day FROM day_mistakes ORDER BY day');

describe('useMistakeMigration', () => {
  const trades = [
    trade('rithmic/acc01|NQH4|1', { day: '2024-03-11', netPnl: -150 }),
    trade('rithmic/acc01|NQH4|2', { day: '2024-03-12' }),
    trade('rithmic/acc01|NQH4|3', { day: '2024-03-12' }),
    trade('rithmic/acc01|NQH4|4', { day: '2024-03-13' }),
  ];

  it('waits for the trades, then moves each day mistake of a day with one closed trade onto it, once', async () => {
    const { rerender } = render(app([]));
    await waitFor(() => expect(loaded).toBe(true));
    await settle();
    expect(await tradeMistakes()).toEqual([]);

    rerender(app(trades));
    await waitFor(async () =>
      expect(await tradeMistakes()).toEqual([
        { ref: 'acc01|NQH4|1', day: '2024-03-11', account: 'rithmic/acc01', ideal_pnl: 100 },
        { ref: 'acc01|NQH4|4', day: '2024-03-13', account: 'rithmic/acc01', ideal_pnl: null },
      ]),
    );
    await waitFor(async () => expect(await dayMistakes()).toEqual([{ day: '2024-03-12' }]));

    // A later change of the trades leaves the rest for the user, even when it would now fit.
    rerender(app([trades[1]!]));
    await settle();
    expect(await dayMistakes()).toEqual([{ day: '2024-03-12' }]);
  });
});
