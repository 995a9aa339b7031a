import { getDb } from '../db/db';
import { insertMissingRows } from '../db/insertMissingRows';
import { mistakeKey, normalizeRef } from './refs';
import type { Mistake } from './types';

/** Every mistake by key: day mistakes first, then trade mistakes. */
export async function loadMistakes(): Promise<Map<string, Mistake>> {
  const db = await getDb();
  const [dayRows, tradeRows] = await Promise.all([
    db.select<Mistake>('SELECT day, account, NULL AS trade, ideal_pnl FROM day_mistakes'),
    db.select<Mistake>('SELECT day, account, ref AS trade, ideal_pnl FROM trade_mistakes'),
  ]);
  const mistakes = new Map<string, Mistake>();
  for (const mistake of [...dayRows, ...tradeRows]) {
    const trade = mistake.trade == null ? null : normalizeRef('trade', mistake.trade);
    mistakes.set(mistakeKey(mistake), { ...mistake, trade });
  }
  return mistakes;
}

export async function saveMistake(mistake: Mistake): Promise<void> {
  const db = await getDb();
  if (mistake.trade == null) {
    await db.execute(
      'INSERT INTO day_mistakes (day, account, ideal_pnl) VALUES ($1, $2, $3) ' +
        'ON CONFLICT(day, account) DO UPDATE SET ideal_pnl = excluded.ideal_pnl',
      [mistake.day, mistake.account, mistake.ideal_pnl],
    );
    return;
  }
  await db.execute(
    'INSERT INTO trade_mistakes (ref, day, account, ideal_pnl) VALUES ($1, $2, $3, $4) ' +
      'ON CONFLICT(ref) DO UPDATE SET ideal_pnl = excluded.ideal_pnl, day = excluded.day, account = excluded.account',
    [normalizeRef('trade', mistake.trade), mistake.day, mistake.account, mistake.ideal_pnl],
  );
}

export async function deleteMistake(mistake: Mistake): Promise<void> {
  const db = await getDb();
  if (mistake.trade == null) {
    await db.execute('DELETE FROM day_mistakes WHERE day = $1 AND account = $2', [mistake.day, mistake.account]);
  } else {
    await db.execute('DELETE FROM trade_mistakes WHERE ref = $1', [normalizeRef('trade', mistake.trade)]);
  }
}

export interface TradeMistakeRow {
  ref: string;
  day: string;
  account: string;
  ideal_pnl: number;
}

/** Adds trade mistakes in one statement; a trade that already has one keeps it. */
export async function insertMissingTradeMistakes(rows: readonly TradeMistakeRow[]): Promise<void> {
  await insertMissingRows(await getDb(), 'trade_mistakes', ['ref', 'day', 'account', 'ideal_pnl'], rows);
}
