import { describe, expect, it } from 'vitest';
import type { Trade } from '../../data/deepcharts/types';
import { tradeMistakeKey } from '../../data/journal/refs';
import { emptyNote } from '../../data/journal/notes';
import type { Note, Photo, Tag } from '../../data/journal/types';
import { trade as makeTrade, account } from '../../testing/fixtures/summary';
import type { JournalReads } from './cardSources';
import { closedTradesOf, dayCardData, dayPhotoItems, daySize } from './dayCardData';
import { toggledChoice } from './PhotoChooser';
import { photoUrls } from './photoUrls';
import { cardDuration, tradeCardData } from './tradeCardData';

const tags: Tag[] = [
  { id: 1, name: 'FOMO', color: 'red', group_id: null, kind: 'text', color_to: null, aliases: null },
  { id: 2, name: 'ATR', color: '#228be6', group_id: null, kind: 'number', color_to: null, aliases: null },
];

function journalOf(notes: Record<string, Partial<Note>> = {}, photos: Record<string, Photo[]> = {}): JournalReads {
  return {
    tags,
    tagColorOf: (tag) => tag.color,
    getNote: (scope, ref) => ({ ...emptyNote(scope, ref), ...notes[`${scope}:${ref}`] }),
    getPhotos: (scope, ref) => photos[`${scope}:${ref}`] ?? [],
  };
}

const doc = (...srcs: string[]) =>
  JSON.stringify({ type: 'doc', content: srcs.map((src) => ({ type: 'image', attrs: { src } })) });
const photo = (ref: string, title: string): Photo => ({ id: ref, ref, title, created_at: 0 });

describe('photoUrls', () => {
  it('offers each picture once with its first title, leaving out what cannot be read', async () => {
    const read = async (ref: string) => {
      if (ref === 'attachment:broken.png') throw new Error('gone');
      return ref.startsWith('attachment:') ? `data:image/png;base64,${ref}` : null;
    };
    const photos = await photoUrls(
      [
        { ref: 'attachment:a.png', title: 'Entrada' },
        { ref: 'attachment:broken.png', title: 'Rota' },
        { ref: 'https://example.com/x.png', title: 'Captura' },
        { ref: 'attachment:a.png', title: 'Captura' },
        { ref: 'attachment:b.png', title: 'Captura' },
      ],
      read,
    );
    expect(photos).toEqual([
      { title: 'Entrada', url: 'data:image/png;base64,attachment:a.png' },
      { title: 'Captura', url: 'data:image/png;base64,attachment:b.png' },
    ]);
  });
});

describe('cardDuration', () => {
  it.each([
    [29_000, '1 min'],
    [90_000, '2 min'],
    [(59 * 60 + 40) * 1000, '1 h 0 min'],
    [(2 * 60 + 5) * 60_000, '2 h 5 min'],
  ])('%i ms reads %s', (span, text) => {
    expect(cardDuration({ entryTime: 1_000_000, exitTime: 1_000_000 + span })).toBe(text);
  });
});

describe('PhotoChooser choice', () => {
  it.each([
    ['one picture replaces the choice', ['a'], 'b', 1, ['b']],
    ['a new picture joins at the end', ['a', 'b'], 'c', 4, ['a', 'b', 'c']],
    ['a chosen picture leaves and the rest keep their order', ['a', 'b', 'c'], 'b', 4, ['a', 'c']],
    ['a full choice takes no more', ['a', 'b', 'c', 'd'], 'e', 4, ['a', 'b', 'c', 'd']],
  ])('%s', (_, value, url, max, next) => {
    expect(toggledChoice(value, url, max)).toEqual(next);
  });
});

describe('trade card record', () => {
  it('divides points by the closed contracts and keeps number tags without a value', () => {
    const trade = makeTrade({ qty: 3, closedQty: 2, points: -7, netPnl: -70, mfe: 4, mae: null, side: 'short' });
    const data = tradeCardData(trade, journalOf({ [`trade:${trade.id}`]: { tagIds: [9, 2, 1], tagValues: {} } }), null);
    expect(data).toMatchObject({ title: 'MNQ · Short', net: -70, qty: 3, points: -3.5, mfe: 4, mae: null });
    expect(data.tags).toEqual([
      { name: 'ATR', color: '#228be6' },
      { name: 'FOMO', color: '#fa5252' },
    ]);
  });
});

describe('day card record', () => {
  const day = '2026-03-02';
  const at = (hour: number) => Date.parse(`${day}T${String(hour).padStart(2, '0')}:00:00Z`);
  const losing = [
    makeTrade({ day, entryTime: at(15), netPnl: -40 }),
    makeTrade({ day, entryTime: at(14), netPnl: -90, root: 'MES' }),
    makeTrade({ day, entryTime: at(16), status: 'open', netPnl: null }),
  ];

  it('lists the closed trades by entry time and shows the largest loss as the best trade when all lost', () => {
    const closed = closedTradesOf(losing);
    const data = dayCardData(day, closed, journalOf(), new Map(), true, []);
    expect(data).toMatchObject({ net: -130, trades: 2, winRate: 0, best: -90, hypothetical: false });
    expect(data.list.map((row) => [row.symbol, row.net])).toEqual([
      ['MES', -90],
      ['MNQ', -40],
    ]);
  });

  it('shows 0 as the best trade of a day whose only trade broke even', () => {
    const even = [makeTrade({ day, netPnl: 0 })];
    expect(dayCardData(day, even, journalOf(), new Map(), false, []).best).toBe(0);
  });

  it('follows perfect mode only when a result without the mistake exists', () => {
    const [trade] = closedTradesOf([makeTrade({ day, netPnl: -200 })]);
    const mistakes = new Map([[tradeMistakeKey(trade!.id), { day, account: trade!.account, ideal_pnl: 50 }]]);
    const data = dayCardData(day, [trade!], journalOf(), mistakes, true, []);
    expect(data).toMatchObject({ net: 50, hypothetical: true, list: [{ net: -200 }] });
  });

  it('drops number tags without a value from the day note', () => {
    const journal = journalOf({ [`day:${day}`]: { tagIds: [2, 1], tagValues: {} } });
    expect(dayCardData(day, [], journal, new Map(), false, []).tags.map((tag) => tag.name)).toEqual(['FOMO']);
  });

  it('gathers the day gallery, the trades’ galleries, then the pictures in the notes', () => {
    const [first, second] = closedTradesOf([
      makeTrade({ day, entryTime: at(15) }),
      makeTrade({ day, entryTime: at(14) }),
    ]);
    const journal = journalOf(
      {
        [`day:${day}`]: { content: doc('attachment:d2.png') },
        [`trade:${first!.id}`]: { content: doc('attachment:t1b.png') },
      },
      {
        [`day:${day}`]: [photo('attachment:d1.png', 'Día')],
        [`trade:${second!.id}`]: [photo('attachment:t2.png', 'T2')],
      },
    );
    expect(dayPhotoItems(day, [first!, second!], journal).map((item) => item.ref)).toEqual([
      'attachment:d1.png',
      'attachment:t2.png',
      'attachment:d2.png',
      'attachment:t1b.png',
    ]);
  });

  it('offers the galleries of a day whose note is plain text, which holds no pictures', () => {
    const [only] = closedTradesOf([makeTrade({ day, entryTime: at(15) })]);
    const journal = journalOf(
      { [`day:${day}`]: { content: 'Día tranquilo' } },
      { [`day:${day}`]: [photo('attachment:d1.png', 'Día')] },
    );
    expect(dayPhotoItems(day, [only!], journal).map((item) => item.ref)).toEqual(['attachment:d1.png']);
  });

  it('sums the sizes of the accounts that traded, open trades included', () => {
    const trades: Trade[] = [makeTrade({ account: 'a' }), makeTrade({ account: 'b', status: 'open', netPnl: null })];
    expect(daySize(trades, [account('a', { size: 50_000 }), account('b'), account('c', { size: 25_000 })])).toBe(
      50_000,
    );
    expect(daySize(trades, [account('a'), account('b')])).toBeNull();
  });
});
