import { beforeEach, describe, expect, it } from 'vitest';
import type { Db } from '../db/db';
import { openNodeDb } from '../../testing/testHost';
import { deleteMistake, loadMistakes, saveMistake } from './mistakes';
import { dayMistakeKey, mistakeKey, tradeMistakeKey } from './refs';
import type { Mistake } from './types';

let db: Db;
beforeEach(async () => {
  ({ db } = await openNodeDb());
});

const dayMistake: Mistake = { day: '2024-03-01', account: 'rithmic/apex-01', trade: null, ideal_pnl: 120 };
const tradeMistake: Mistake = {
  day: '2024-03-01',
  account: 'rithmic/apex-01',
  trade: 'rithmic/apex-01|MNQ|1',
  ideal_pnl: -40,
};

describe('mistakes', () => {
  it('keys day mistakes by day and account and trade mistakes by trade reference', () => {
    expect(mistakeKey(dayMistake)).toBe('2024-03-01|rithmic/apex-01');
    expect(dayMistakeKey('2024-03-01', 'rithmic/apex-01')).toBe('2024-03-01|rithmic/apex-01');
    expect(mistakeKey(tradeMistake)).toBe('trade|apex-01|MNQ|1');
    expect(tradeMistakeKey('apex-01|MNQ|1')).toBe('trade|apex-01|MNQ|1');
  });

  it('stores both kinds under the trade reference and loads day mistakes first', async () => {
    await saveMistake(tradeMistake);
    await saveMistake(dayMistake);
    const loaded = await loadMistakes();
    expect([...loaded]).toEqual([
      ['2024-03-01|rithmic/apex-01', dayMistake],
      ['trade|apex-01|MNQ|1', { ...tradeMistake, trade: 'apex-01|MNQ|1' }],
    ]);
  });

  it('updates a trade mistake whole but only the ideal result of a day mistake', async () => {
    await saveMistake(tradeMistake);
    await saveMistake({ ...tradeMistake, trade: 'apex-01|MNQ|1', day: '2024-03-04', account: 'x/y', ideal_pnl: null });
    await saveMistake(dayMistake);
    await saveMistake({ ...dayMistake, ideal_pnl: 5 });
    expect(await db.select('SELECT ref, day, account, ideal_pnl FROM trade_mistakes')).toEqual([
      { ref: 'apex-01|MNQ|1', day: '2024-03-04', account: 'x/y', ideal_pnl: null },
    ]);
    expect(await db.select('SELECT day, account, ideal_pnl FROM day_mistakes')).toEqual([
      { day: '2024-03-01', account: 'rithmic/apex-01', ideal_pnl: 5 },
    ]);
  });

  it('deletes by the trade reference or by day and account', async () => {
    await saveMistake(tradeMistake);
    await saveMistake(dayMistake);
    await saveMistake({ ...dayMistake, account: 'other/acc' });
    await deleteMistake({ ...tradeMistake, trade: 'apex-01|MNQ|1' });
    await deleteMistake(dayMistake);
    expect([...(await loadMistakes()).keys()]).toEqual(['2024-03-01|other/acc']);
  });
});
