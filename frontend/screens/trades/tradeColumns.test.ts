import { describe, expect, it } from 'vitest';
import { columnsFitting, columnsWidth, TRADE_COLUMNS } from './tradeColumns';

const titles = (width: number | null) => columnsFitting(width).map((column) => column.title);
const all = TRADE_COLUMNS.map((column) => column.title);
const full = columnsWidth(TRADE_COLUMNS);

describe('columnsFitting', () => {
  it.each<[string, number | null, string[]]>([
    ['an unknown width', null, all],
    ['room for every column', full, all],
    ['a pixel short: the entry price goes first', full - 1, all.filter((t) => t !== 'Precio entrada')],
    [
      'the 1280 window beside the navigation',
      990,
      ['Día', 'Entrada', 'Cuenta', 'Símbolo', 'Lado', 'Contratos', 'Etiquetas', 'Nota', 'P&L neto'],
    ],
    [
      'the 1100 window beside the navigation',
      810,
      ['Día', 'Cuenta', 'Símbolo', 'Lado', 'Etiquetas', 'Nota', 'P&L neto'],
    ],
    ['no room at all: day, symbol, side and result stay', 0, ['Día', 'Símbolo', 'Lado', 'P&L neto']],
  ])('with %s keeps %j', (_, width, expected) => {
    expect(titles(width)).toEqual(expected);
  });
});
