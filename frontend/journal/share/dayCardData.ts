import dayjs from 'dayjs';
import 'dayjs/locale/es';
import type { Trade } from '../../data/deepcharts/types';
import { roundCents } from '../../data/deepcharts/rounding';
import { computeKpis } from '../../data/stats/kpis';
import { hasIdealResults, statRows, type MistakeMap } from '../../data/stats/results';
import type { Account } from '../../data/tavlo';
import type { DayCardData } from '../../screens/share/cardTypes';
import { embeddedItems, galleryItems, noteChips, type JournalReads } from './cardSources';
import type { PhotoItem } from './photoUrls';
import { isShareableTrade } from './tradeCardData';

/** The most pictures a day card holds. */
export const maxDayImages = 4;

/** The day's closed trades with a result, earliest entry first. */
export const closedTradesOf = (trades: readonly Trade[]): Trade[] =>
  trades.filter(isShareableTrade).sort((a, b) => a.entryTime - b.entryTime);

/** The summed size of the accounts that traded on the day (open trades included); null when nothing is known. */
export function daySize(trades: readonly Trade[], accounts: readonly Account[]): number | null {
  const keys = new Set(trades.map((trade) => trade.account));
  const sum = accounts.reduce((total, account) => (keys.has(account.key) ? total + (account.size ?? 0) : total), 0);
  return sum > 0 ? sum : null;
}

/** The day's gallery, each trade's gallery, then the pictures in the day's note and in each trade's note. */
export const dayPhotoItems = (day: string, closed: readonly Trade[], journal: JournalReads): PhotoItem[] => [
  ...galleryItems(journal, 'day', day),
  ...closed.flatMap((trade) => galleryItems(journal, 'trade', trade.id)),
  ...embeddedItems(journal, 'day', day),
  ...closed.flatMap((trade) => embeddedItems(journal, 'trade', trade.id)),
];

/**
 * In perfect mode, with some result of the day recorded without its mistake, the figures are the hypothetical ones;
 * the list always shows the real trades.
 */
export function dayCardData(
  day: string,
  closed: readonly Trade[],
  journal: JournalReads,
  mistakes: MistakeMap,
  perfect: boolean,
  images: string[],
): DayCardData {
  const hypothetical = perfect && hasIdealResults(closed, mistakes);
  const rows = statRows(closed, mistakes, hypothetical);
  const kpis = computeKpis(rows);
  return {
    title: dayjs(day).locale('es').format('dddd D [de] MMMM'),
    net: roundCents(kpis.net),
    trades: kpis.trades,
    winRate: kpis.winRate,
    best: rows.length > 0 ? kpis.largestWin || kpis.largestLoss : null,
    hypothetical,
    images,
    tags: noteChips(journal.getNote('day', day), journal, false),
    list: closed.map((trade) => ({
      time: dayjs(trade.entryTime).format('HH:mm'),
      symbol: trade.root,
      side: trade.side,
      net: trade.netPnl ?? 0,
    })),
  };
}
