import dayjs from 'dayjs';
import 'dayjs/locale/es';
import type { Trade } from '../../data/deepcharts/types';
import type { TradeCardData } from '../../screens/share/cardTypes';
import { embeddedItems, galleryItems, noteChips, type JournalReads } from './cardSources';
import type { PhotoItem } from './photoUrls';

/** The trade's length in whole minutes: "1 min" at least, "1 h 5 min" from an hour on; an open trade runs to now. */
export function cardDuration(trade: Pick<Trade, 'entryTime' | 'exitTime'>, now: number = Date.now()): string {
  const minutes = Math.round(((trade.exitTime ?? now) - trade.entryTime) / 60_000);
  return minutes >= 60 ? `${Math.floor(minutes / 60)} h ${minutes % 60} min` : `${Math.max(minutes, 1)} min`;
}

/** "tavlo-2025-03-03-1432". */
export const tradeFileName = (trade: Trade): string => `tavlo-${trade.day}-${dayjs(trade.entryTime).format('HHmm')}`;

/** A closed trade with a result is all a trade card can show. */
export const isShareableTrade = (trade: Trade): boolean => trade.status === 'closed' && trade.netPnl != null;

/** The gallery's photos first, then the pictures in the note. */
export const tradePhotoItems = (trade: Trade, journal: JournalReads): PhotoItem[] => [
  ...galleryItems(journal, 'trade', trade.id),
  ...embeddedItems(journal, 'trade', trade.id),
];

export function tradeCardData(trade: Trade, journal: JournalReads, image: string | null): TradeCardData {
  return {
    title: `${trade.root} · ${trade.side === 'long' ? 'Long' : 'Short'}`,
    when: dayjs(trade.entryTime).locale('es').format('dddd D [de] MMMM · HH:mm'),
    net: trade.netPnl ?? 0,
    side: trade.side,
    qty: trade.qty,
    points: trade.points / Math.max(trade.closedQty, 1),
    duration: cardDuration(trade),
    mfe: trade.mfe,
    mae: trade.mae,
    image,
    tags: noteChips(journal.getNote('trade', trade.id), journal, true),
  };
}
