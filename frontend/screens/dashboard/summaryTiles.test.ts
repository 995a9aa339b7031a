import { describe, expect, it } from 'vitest';
import { formatMoney } from '../../data/stats/format';
import { computeKpis } from '../../data/stats/kpis';
import type { StatRow } from '../../data/stats/results';
import { summaryTiles, type TileView } from './summaryTiles';

const row = (day: string, netPnl: number, minute: number): StatRow => {
  const exitTime = Date.parse(`${day}T15:00:00Z`) + minute * 60_000;
  return { day, entryTime: exitTime - 600_000, exitTime, netPnl };
};

const texts = (tiles: TileView[]) =>
  Object.fromEntries(
    tiles.map((t) => [t.label, [t.value.map((p) => p.text).join(' / '), t.sub?.map((p) => p.text).join('') ?? null]]),
  );

const noExcursion = { n: 0, mae: 0, mfe: 0, captured: 0 };

describe('summary tiles', () => {
  it('without trades show dollars zero dimmed, dashes and the hints', () => {
    const tiles = summaryTiles({
      kpis: computeKpis([]),
      excursion: noExcursion,
      root: null,
      alpha: null,
      rating: { mean: null, rated: 0 },
      fmt: (v) => formatMoney(v),
    });
    expect(tiles[0]!.color).toBe('dimmed');
    expect(texts(tiles)).toEqual({
      'P&L neto': ['$0,00', '0 trades'],
      'Win rate': ['—', '0G · 0P'],
      'Profit factor': ['—', 'Esperanza $0,00'],
      'Media G / P': ['—', 'Sin trades'],
      'Días verdes': ['—', '0 de 0 días'],
      Rachas: ['—', null],
      'Mejor día': ['—', null],
      'Peor día': ['—', null],
      'MAE / MFE medio': ['—', 'Sin datos de excursión'],
      'Drawdown máx.': ['—', 'Duración media 0 min'],
      'Alfa vs activo': ['—', 'Pon el tamaño de la cuenta'],
      'Ejecución media': ['—', 'Valora tus trades en el journal'],
    });
    expect(tiles[10]!.help.endsWith(' Necesita el tamaño de la cuenta (en Cuentas).')).toBe(true);
  });

  it('with trades write every figure', () => {
    const rows = [
      row('2026-03-02', 100, 1),
      row('2026-03-02', 50, 2),
      row('2026-03-03', -60, 1),
      row('2026-03-04', 30, 1),
      row('2026-03-04', 0, 2),
    ];
    const tiles = summaryTiles({
      kpis: computeKpis(rows),
      excursion: { n: 2, mae: 4.25, mfe: 12, captured: 0.456 },
      root: 'MNQ',
      alpha: { assetRet: 0.01, mine: 0.0024, alpha: -0.0076, from: '2026-03-02', to: '2026-03-04' },
      rating: { mean: 3.666, rated: 3 },
      fmt: (v) => formatMoney(v),
    });
    expect(texts(tiles)).toEqual({
      'P&L neto': ['$120,00', '5 trades'],
      'Win rate': ['75%', '3G · 1P'],
      'Profit factor': ['3', 'Esperanza $24,00'],
      'Media G / P': ['$60,00', '-$60,00'],
      'Días verdes': ['67%', '2 de 3 días'],
      Rachas: ['2 / 1', 'Media 1,5 / 1 · actual —'],
      'Mejor día': ['$150,00', '2026-03-02'],
      'Peor día': ['-$60,00', '2026-03-03'],
      'MAE / MFE medio': ['4,3 / 12,0', 'puntos · capturas el 46% del MFE'],
      'Drawdown máx.': ['-$60,00', 'Duración media 10 min'],
      'Alfa vs MNQ': ['-0,76 %', 'Tú +0,24 % · MNQ +1,00 %'],
      'Ejecución media': ['3,7 / 5', '3 de 5 trades valorados'],
    });
    expect(tiles.find((t) => t.key === 'alpha')?.help.endsWith(' Aquí: MNQ del 2026-03-02 al 2026-03-04.')).toBe(true);
    expect(tiles.find((t) => t.key === 'alpha')?.color).toBe('red.5');
  });

  it('show a profit factor of 0 when trades lost and none won', () => {
    const tiles = summaryTiles({
      kpis: computeKpis([row('2026-03-02', -10, 1)]),
      excursion: noExcursion,
      root: 'MNQ',
      alpha: null,
      rating: { mean: null, rated: 0 },
      fmt: (v) => formatMoney(v),
    });
    expect(texts(tiles)['Profit factor']![0]).toBe('0');
    expect(texts(tiles).Rachas![1]).toBe('Media 0 / 1 · actual 1 P');
  });
});
