// The notes, note tags and mistakes that the demo journal holds for the generated trades and days.
import { demoSetups } from '../../data/demo/accounts';
import type { DemoData, DemoTrade } from '../../data/demo/generator';
import { roundCents } from '../../data/deepcharts/rounding';
import type { TradeMistakeRow } from '../../data/journal/mistakes';
import type { NoteRow, NoteTagRow } from '../../data/journal/notes';
import { normalizeRef } from '../../data/journal/refs';
import { itemAt } from '../../data/list/itemAt';
import { pointValue } from './accountRows';
import { demoCommission, mistakeTags, NEWS_DAY_TAG, OPENING_TAG } from './params';
import { dayTexts, textDoc, tradeTexts } from './texts';

export interface DemoJournalRows {
  notes: NoteRow[];
  noteTags: NoteTagRow[];
  tradeMistakes: TradeMistakeRow[];
}

function tradeText(trade: DemoTrade, k: number): string {
  if (trade.mistake) return tradeTexts.mistakes[trade.mistake];
  const texts = trade.points > 0 ? tradeTexts.winners : tradeTexts.losers;
  return itemAt(texts, k % texts.length);
}

/** The result without the mistake: a moved stop would have lost only the planned risk; the others not traded. */
function idealPnl(trade: DemoTrade, contracts: number): number {
  if (trade.mistake !== 'stop') return 0;
  return -roundCents(trade.stop * pointValue(trade.root) * contracts + demoCommission * contracts);
}

const dayRating = { good: 4, slump: 2, recovery: 3, strong: 4 } as const;

/** `tagId` gives the id of a demo tag by name. */
export function demoJournalRows(data: DemoData, tagId: (name: string) => number, now: number): DemoJournalRows {
  const rows: DemoJournalRows = { notes: [], noteTags: [], tradeMistakes: [] };

  data.trades.forEach((trade, k) => {
    const tags = [itemAt(demoSetups, trade.setup), ...(trade.opening ? [OPENING_TAG] : [])];
    if (trade.mistake) tags.push(mistakeTags[trade.mistake]);
    const content = k % 3 === 0 || trade.mistake ? textDoc(tradeText(trade, k)) : null;
    for (const { account, contracts } of trade.fills) {
      const ref = normalizeRef('trade', `${account}|${trade.symbol}|${trade.entryTime}`);
      rows.notes.push({ scope: 'trade', ref, content, rating: trade.rating, updated_at: now });
      for (const name of tags) rows.noteTags.push({ scope: 'trade', ref, tag_id: tagId(name) });
      if (trade.mistake) {
        rows.tradeMistakes.push({ ref, day: trade.day, account, ideal_pnl: idealPnl(trade, contracts) });
      }
    }
  });

  // The first trade of each day tells its phase and whether news came out.
  const firstOfDay = new Map<string, DemoTrade>();
  for (const trade of data.trades) if (!firstOfDay.has(trade.day)) firstOfDay.set(trade.day, trade);
  [...firstOfDay].forEach(([day, { phase, news }], j) => {
    if (j % 2 === 0 || phase === 'slump' || news) {
      const texts = dayTexts[phase];
      const content = textDoc(itemAt(texts, j % texts.length));
      rows.notes.push({ scope: 'day', ref: day, content, rating: dayRating[phase], updated_at: now });
    }
    if (news) rows.noteTags.push({ scope: 'day', ref: day, tag_id: tagId(NEWS_DAY_TAG) });
  });

  return rows;
}
