import { describe, expect, it } from 'vitest';
import type { Mistake, Note, NoteScope, Tag } from '../../../data/journal/types';
import { emptyNote } from '../../../data/journal/notes';
import { trade } from '../../../testing/fixtures/summary';
import { mistakeCosts, noteTextByDay, tagNamesByTrade } from './insightInput';

const doc = (...lines: string[]) =>
  JSON.stringify({
    type: 'doc',
    content: lines.map((text) => ({ type: 'paragraph', content: text ? [{ type: 'text', text }] : [] })),
  });

/** A note book keyed as the journal keys it: day or connection-less trade reference. */
function notesOf(entries: [NoteScope, string, Partial<Note>][]) {
  const book = new Map(entries.map(([scope, ref, over]) => [`${scope}:${ref}`, over]));
  return (scope: NoteScope, ref: string): Note => ({
    ...emptyNote(scope, ref),
    ...book.get(`${scope}:${scope === 'trade' ? ref.slice(ref.indexOf('/') + 1) : ref}`),
  });
}

const refOf = (id: string) => id.slice(id.indexOf('/') + 1);
const tag = (id: number, name: string) => ({ id, name }) as Tag;

describe('noteTextByDay', () => {
  it('joins the day note and then the trade notes of each day, leaving out empty texts and silent days', () => {
    const a = trade({ day: '2026-03-02' });
    const b = trade({ day: '2026-03-02' });
    const c = trade({ day: '2026-03-03' });
    const d = trade({ day: '2026-03-04' });
    const getNote = notesOf([
      ['trade', refOf(b.id), { content: doc('Entré tarde') }],
      ['trade', refOf(a.id), { content: doc('  ') }],
      ['day', '2026-03-02', { content: doc('Día de miedo', '', 'Seguí el plan') }],
      ['trade', refOf(c.id), { content: doc('Aguanté') }],
      ['day', '2026-03-04', { content: 'not json' }],
    ]);
    expect([...noteTextByDay([a, b, c, d], getNote)]).toEqual([
      ['2026-03-02', 'Día de miedo\nSeguí el plan\nEntré tarde'],
      ['2026-03-03', 'Aguanté'],
    ]);
  });
});

describe('tagNamesByTrade', () => {
  it('gives each trade its own tags then its day tags, once each, dropping deleted tags', () => {
    const a = trade({ day: '2026-03-02' });
    const b = trade({ day: '2026-03-02' });
    const getNote = notesOf([
      ['trade', refOf(a.id), { tagIds: [2, 1, 9] }],
      ['day', '2026-03-02', { tagIds: [1, 3] }],
    ]);
    const names = tagNamesByTrade([a, b], getNote, [tag(1, 'Apertura'), tag(2, 'Rango'), tag(3, 'Noticia')]);
    expect([...names]).toEqual([
      [a.id, ['Rango', 'Apertura', 'Noticia']],
      [b.id, ['Apertura', 'Noticia']],
    ]);
  });
});

describe('mistakeCosts', () => {
  const a = trade({ day: '2026-03-02', account: 'c/a', netPnl: -200 });
  const b = trade({ day: '2026-03-02', account: 'c/a', netPnl: 50 });
  const c = trade({ day: '2026-03-03', account: 'c/b', netPnl: null });
  const mistakes = (list: Mistake[]) => new Map(list.map((mistake, i) => [String(i), mistake]));

  it.each([
    [
      'a trade mistake against its trade',
      { day: '2026-03-02', account: 'c/a', trade: refOf(a.id), ideal_pnl: 100 },
      [300],
    ],
    [
      'a trade mistake of a trade without result',
      { day: '2026-03-03', account: 'c/b', trade: refOf(c.id), ideal_pnl: 40 },
      [40],
    ],
    [
      'a day mistake against the day of that account',
      { day: '2026-03-02', account: 'c/a', trade: null, ideal_pnl: 0 },
      [150],
    ],
    ['a mistake without an ideal result', { day: '2026-03-02', account: 'c/a', trade: null, ideal_pnl: null }, [null]],
    [
      'a day mistake of an account without trades that day',
      { day: '2026-03-02', account: 'c/b', trade: null, ideal_pnl: 500 },
      [],
    ],
    [
      'a trade mistake of a trade outside the summary',
      { day: '2026-03-02', account: 'c/a', trade: 'a|MNQH6|1', ideal_pnl: 500 },
      [],
    ],
  ])('%s', (_, mistake, costs) => {
    expect(mistakeCosts([a, b, c], mistakes([mistake])).map((found) => found.cost)).toEqual(costs);
  });

  it('keeps the journal order and names the day and account of each mistake', () => {
    const list = [
      { day: '2026-03-03', account: 'c/b', trade: null, ideal_pnl: 10 },
      { day: '2026-03-02', account: 'c/a', trade: refOf(b.id), ideal_pnl: 60 },
    ];
    expect(mistakeCosts([a, b, c], mistakes(list))).toEqual([
      { day: '2026-03-03', account: 'c/b', cost: 10 },
      { day: '2026-03-02', account: 'c/a', cost: 10 },
    ]);
  });
});
