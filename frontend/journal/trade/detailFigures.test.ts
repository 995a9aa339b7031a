import { describe, expect, it } from 'vitest';
import { openTrade, trade } from '../../testing/fixtures/journalTrades';
import { detailDates, detailDuration, detailFigures } from './detailFigures';

const ENTRY = new Date(2024, 2, 11, 9, 30, 5).getTime();
const at = (ms: number) => trade('t', { entryTime: ENTRY, exitTime: ENTRY + ms });
const open = openTrade('t', { entryTime: ENTRY });
const figures = (t: ReturnType<typeof trade>) =>
  Object.fromEntries(detailFigures(t, ENTRY + 125_000).map((f) => [f.label, f.value]));

describe('detailDuration', () => {
  it.each([
    [89_999, '1 min 29 s'],
    [29_000, '0 min 29 s'],
    [3_600_000, '1 h 0 min'],
    [2 * 3_600_000 + 5 * 60_000 + 30_000, '2 h 5 min'],
  ])('%i ms reads %s', (span, text) => expect(detailDuration(at(span))).toBe(text));

  it('runs an open trade until now', () => expect(detailDuration(open, ENTRY + 61_000)).toBe('1 min 1 s'));
});

describe('detailFigures', () => {
  it.each([
    {
      name: 'a closed long winner',
      trade: trade('t', {
        qty: 2,
        closedQty: 2,
        entryPrice: 18_000.25,
        exitPrice: 18_010.5,
        points: 20.5,
        netPnl: 405.2,
        mae: 1.25,
        mfe: 12,
      }),
      want: {
        'P&L neto': '$405,20',
        Contratos: '2',
        Entrada: '18.000,25',
        Salida: '18.010,5',
        Puntos: '10,25',
        MAE: '1,25 pts',
        MFE: '12 pts',
      },
    },
    {
      name: 'a short that lost 3 points per contract on 2 contracts',
      trade: trade('t', { side: 'short', qty: 2, closedQty: 2, points: -6, netPnl: -125 }),
      want: { 'P&L neto': '-$125,00', Puntos: '-3', MAE: '—', MFE: '—' },
    },
    {
      name: 'a closed trade of an unknown root',
      trade: trade('t', { root: 'ZZ', netPnl: null, points: 4 }),
      want: { 'P&L neto': '—', Salida: '18.010', Puntos: '4' },
    },
    {
      name: 'an open trade',
      trade: open,
      want: { 'P&L neto': '—', Contratos: '1', Entrada: '18.000', Salida: '—', Puntos: '—', Duración: '2 min 5 s' },
    },
  ])('$name', ({ trade: t, want }) => expect(figures(t)).toMatchObject(want));

  it('colours the net result by its sign and the excursions red and teal', () => {
    const colours = (netPnl: number | null) => detailFigures(trade('t', { netPnl })).map((f) => f.color);
    expect(colours(10)).toEqual(['teal.5', undefined, undefined, undefined, undefined, undefined, 'red.5', 'teal.5']);
    expect(colours(-10)[0]).toBe('red.5');
    expect(colours(null)[0]).toBe('dimmed');
  });
});

describe('detailDates', () => {
  it.each([
    {
      name: 'closed',
      trade: trade('t', { entryTime: ENTRY, exitTime: ENTRY + 90_000, commission: 4.5 }),
      want: 'Entrada 11/03, 09:30:05 · salida 11/03, 09:31:35 · comisión $4,50',
    },
    { name: 'open', trade: open, want: 'Entrada 11/03, 09:30:05 · comisión $0,00' },
  ])('$name', ({ trade: t, want }) => expect(detailDates(t)).toBe(want));
});
