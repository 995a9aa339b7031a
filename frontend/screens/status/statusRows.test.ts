import { describe, expect, it } from 'vitest';
import type { AccountKind } from '../../data/db/accounts';
import type { AccountRules } from '../../data/rules/types';
import { cardFigures } from './cardFigures';
import { replay, TODAY } from '../../testing/fixtures/accountStates';
import { statusRows, type StatusRowSpec } from './statusRows';

function rowsOf(
  kind: AccountKind,
  fields: Partial<AccountRules>,
  ...days: Parameters<typeof replay>[1][]
): StatusRowSpec[] {
  const { rules, state } = replay(fields, ...days);
  return statusRows(rules, state, cardFigures(kind, rules, state));
}

const row = (rows: StatusRowSpec[], label: string) => rows.find((r) => r.label === label);
const shown = (r: StatusRowSpec | undefined) => r && [r.value, r.color, r.note];

describe('statusRows', () => {
  it('lists every rule that applies, in order', () => {
    const rows = rowsOf(
      'funded',
      {
        profitTarget: 3000,
        maxDrawdown: 2000,
        payoutCaps: [1000],
        consistencyPct: 50,
        cost: 150,
        dailyLossLimit: 500,
        maxContracts: 2,
        inactivityTrades: 2,
        inactivityDays: 30,
        payouts: [{ date: '2024-03-02', amount: 100 }],
      },
      ['2024-03-01', [-800, 200]],
      ['2024-03-04', [4500]],
      [TODAY, [-50]],
    );
    expect(rows.map((r) => r.label)).toEqual([
      'Hasta el drawdown',
      'Hasta el colchón',
      'Payout 2',
      'Consistencia 50 %',
      'Coste frente a cobrado',
      'Cobrado',
      'Hoy',
      'Días por encima del límite diario',
      'Contratos',
      'Inactividad',
    ]);
  });

  it.each<[string, Partial<AccountRules>, (string | undefined)[], RegExp]>([
    ['static', { maxDrawdown: 2000, trailLockAt: 50_100 }, ['$2500,00', 'teal', 'umbral fijo'], /saldo máximo\.$/],
    [
      'eod, trailing',
      { maxDrawdown: 2000, drawdownType: 'eod' },
      ['$2000,00', 'teal', 'sigue a tu máximo ($50.500,00)'],
      /máximo al cierre de cada día\.$/,
    ],
    [
      'eod, locked',
      { maxDrawdown: 2000, drawdownType: 'eod', trailLockAt: 48_100 },
      ['$2400,00', 'teal', 'el trailing ya no sube'],
      /al cierre de cada día hasta quedarse fijo en \$48\.100,00\.$/,
    ],
    [
      'intraday',
      { maxDrawdown: 2000, drawdownType: 'intraday' },
      ['$2000,00', 'teal', 'sigue a tu máximo ($50.500,00)'],
      /en cada momento \(incluido el beneficio abierto\)\.$/,
    ],
  ])('drawdown row, %s', (_, rules, expected, help) => {
    const drawdown = row(rowsOf('evaluation', rules, ['2024-03-01', [500]]), 'Hasta el drawdown');
    expect(shown(drawdown)).toEqual(expected);
    expect(drawdown?.help).toMatch(help);
  });

  it.each<[string, AccountKind, number, string[]]>([
    ['evaluation short of the target', 'evaluation', 1000, ['Hasta el objetivo', '$2000,00']],
    ['evaluation at the target', 'evaluation', 3000, ['Hasta el objetivo', 'Conseguido', 'teal']],
    ['funded past the buffer', 'funded', 3500, ['Hasta el colchón', 'Conseguido', 'teal']],
  ])('target row, %s', (_, kind, result, [label, value, color]) => {
    expect(row(rowsOf(kind, { profitTarget: 3000 }, ['2024-03-01', [result]]), label!)).toMatchObject({ value, color });
  });

  it.each<[string, Partial<AccountRules>, number[], (string | undefined)[]]>([
    [
      'ready',
      { payoutCaps: [1000] },
      [4500],
      ['Puedes pedir $1000,00', 'teal', 'disponible $1000,00 · mín. $0,00 · tope $1000,00'],
    ],
    [
      'nothing available after a payout, no minimum: a cent short',
      { payoutCaps: [1000], payouts: [{ date: '2024-03-02', amount: 1000 }] },
      [3500],
      ['Faltan $0,01', undefined, 'disponible $0,00 · mín. $0,00 · tope $1000,00'],
    ],
    [
      'under the minimum',
      { payoutMin: 500 },
      [3300],
      ['Faltan $200,00', undefined, 'disponible $300,00 · mín. $500,00'],
    ],
    [
      'enough but not consistent',
      { payoutMin: 500, consistencyPct: 30 },
      [3600],
      ['Falta consistencia', undefined, 'disponible $600,00 · mín. $500,00'],
    ],
  ])('payout row, %s', (_, rules, results, expected) => {
    const payout = rowsOf('funded', { profitTarget: 3000, ...rules }, ['2024-03-01', results]).find((r) =>
      r.label.startsWith('Payout'),
    );
    expect(shown(payout)).toEqual(expected);
  });

  it('payout help names the cap and the consistency rule only when they apply', () => {
    const capped = rowsOf('funded', { profitTarget: 3000, payoutCaps: [1000], payoutMin: 500, consistencyPct: 40 }, [
      '2024-03-01',
      [4500],
    ]);
    expect(row(capped, 'Payout 1')?.help).toBe(
      'Lo que podrías pedir ahora en el payout 1: lo que tienes por encima del colchón, hasta el tope de $1000,00. ' +
        'Puedes pedirlo cuando llega al mínimo ($500,00) y cumples la regla de consistencia. Al apuntar el payout cobrado, se resta del saldo y pasas al siguiente.',
    );
    const plain = rowsOf('funded', { profitTarget: 3000, payoutMin: 500 }, ['2024-03-01', [4500]]);
    expect(row(plain, 'Payout 1')?.help).toMatch(
      /^[^]*colchón\. Puedes pedirlo cuando llega al mínimo \(\$500,00\)\. Al apuntar/,
    );
  });

  it.each<[string, number[][], (string | undefined)[]]>([
    ['best day too large', [[600], [200], [100]], ['Faltan $300,00', 'orange', 'mejor día $600,00 de $900,00 (67 %)']],
    ['met', [[400], [400], [400]], ['Cumples', 'teal', 'mejor día $400,00 de $1200,00 (33 %)']],
    ['no profit', [[-100]], ['Faltan $100,00', 'orange', 'mejor día $0,00 de -$100,00']],
  ])('consistency row, %s', (_, days, expected) => {
    const dated = days.map((results, i) => [`2024-03-0${i + 1}`, results] as [string, number[]]);
    // A payout recorded before these days keeps the payout state alive whatever the balance.
    const rules = {
      profitTarget: 0,
      payoutMin: 100,
      consistencyPct: 50,
      payouts: [{ date: '2024-02-28', amount: 10 }],
    };
    const rows = rowsOf('funded', rules, ...dated);
    expect(shown(row(rows, 'Consistencia 50 %'))).toEqual(expected);
  });

  it.each<[string, Partial<AccountRules>, string, (string | undefined)[] | undefined]>([
    [
      'cost covered',
      { cost: 150, payouts: [{ date: '2024-03-02', amount: 200 }] },
      'Coste frente a cobrado',
      ['$50,00', 'teal', 'coste $150,00 · cobrado $200,00'],
    ],
    ['cost not covered', { cost: 150 }, 'Coste frente a cobrado', ['-$150,00', 'red', 'coste $150,00 · cobrado $0,00']],
    [
      'payouts in stored order, those before the start date included',
      {
        startDate: '2024-03-01',
        payouts: [
          { date: '2024-03-09', amount: 200 },
          { date: '2024-02-20', amount: 50 },
          { date: '2024-03-02', amount: 100.5 },
        ],
      },
      'Cobrado',
      ['$300,50', undefined, '09/03 $200,00 · 20/02 $50,00 · 02/03 $100,50'],
    ],
    ['nothing withdrawn', {}, 'Cobrado', undefined],
  ])('%s', (_, rules, label, expected) => {
    expect(shown(row(rowsOf('evaluation', { maxDrawdown: 2000, ...rules }, ['2024-03-01', [100]]), label))).toEqual(
      expected,
    );
  });

  it('free amount above the buffer only for a funded-like account without payout rules', () => {
    expect(
      shown(row(rowsOf('live', { profitTarget: 3000 }, ['2024-03-01', [3400]]), 'Disponible para cobrar')),
    ).toEqual(['$400,00', 'teal', undefined]);
    expect(
      row(rowsOf('evaluation', { profitTarget: 3000 }, ['2024-03-01', [3400]]), 'Disponible para cobrar'),
    ).toBeUndefined();
    expect(
      row(rowsOf('funded', { profitTarget: 3000 }, ['2024-03-01', [3000]]), 'Disponible para cobrar'),
    ).toBeUndefined();
  });

  it.each<[string, number[] | null, (string | undefined)[]]>([
    ['no trades today', null, ['Sin trades', undefined, 'límite -$500,00']],
    ['a small loss', [-300], ['-$300,00', undefined, 'límite -$500,00 · te quedan $200,00']],
    ['close to the limit', [-400], ['-$400,00', 'red', 'límite -$500,00 · te quedan $100,00']],
    ['a gain', [250], ['$250,00', undefined, 'límite -$500,00']],
  ])('today, %s', (_, today, expected) => {
    const days: [string, number[]][] = [
      ['2024-03-01', [-600]],
      ...(today ? [[TODAY, today] as [string, number[]]] : []),
    ];
    expect(shown(row(rowsOf('evaluation', { dailyLossLimit: 500 }, ...days), 'Hoy'))).toEqual(expected);
  });

  it('counts the breach days of the daily limit and names the last three', () => {
    const rows = rowsOf(
      'evaluation',
      { dailyLossLimit: 500 },
      ['2024-03-01', [-600]],
      ['2024-03-04', [-500]],
      ['2024-03-05', [-501]],
      ['2024-03-06', [-900]],
      ['2024-03-07', [-700]],
    );
    expect(shown(row(rows, 'Días por encima del límite diario'))).toEqual(['4', 'red', '05/03, 06/03, 07/03']);
    expect(
      row(rowsOf('evaluation', { dailyLossLimit: 500 }, ['2024-03-01', [-100]]), 'Días por encima del límite diario'),
    ).toBeUndefined();
  });

  it.each<[string, number[], (string | undefined)[]]>([
    ['within the limit', [1, 2], ['máx. 2 de 2', undefined, undefined]],
    ['over it', [3, 1, 4], ['máx. 4 de 2', 'red', '2 trades por encima']],
  ])('contracts, %s', (_, quantities, expected) => {
    const rows = rowsOf('evaluation', { maxContracts: 2 }, [
      '2024-03-01',
      quantities.map((qty) => ({ qty, netPnl: 10 })),
    ]);
    expect(shown(row(rows, 'Contratos'))).toEqual(expected);
  });

  it.each<[string, string, (string | undefined)[]]>([
    ['plenty of time', '2024-03-20', ['25 días', undefined, 'hasta el 19/04 · 2 válidos en los últimos 30 días']],
    ['five days left', '2024-02-29', ['5 días', 'orange', 'hasta el 30/03 · 2 válidos en los últimos 30 días']],
    ['deadline passed', '2024-02-01', ['Plazo vencido', 'red', 'hasta el 02/03 · 0 válidos en los últimos 30 días']],
  ])('inactivity, %s', (_, lastDay, expected) => {
    const rules = { inactivityTrades: 2, inactivityDays: 30, inactivityMinResult: 50 };
    const rows = rowsOf('evaluation', rules, ['2024-01-31', [100]], ['2024-02-01', [10]], [lastDay, [80, 60]]);
    const inactivity = row(rows, 'Inactividad');
    expect(shown(inactivity)).toEqual(expected);
    expect(inactivity?.help).toBe(
      'Necesitas al menos 2 trades de $50,00 o más cada 30 días. El plazo cuenta desde el más antiguo de tus últimos 2 trades válidos.',
    );
  });
});
