import { describe, expect, it } from 'vitest';
import { buildInsights, overtradingLimit } from './buildInsights';
import { input, insightTrade, localTime, repeat } from '../../../testing/fixtures/insights';
import type { InsightTrade } from './insightInput';

const days = ['2026-03-02', '2026-03-03', '2026-03-04', '2026-03-05', '2026-03-06'];
const ids = (trades: InsightTrade[], over = {}) => buildInsights(input(trades, over)).map((insight) => insight.id);
const only = (trades: InsightTrade[], over = {}) => {
  const found = buildInsights(input(trades, over));
  expect(found).toHaveLength(1);
  return found[0];
};

describe('buildInsights', () => {
  it('says nothing about fewer than 5 trades, whatever the notes and mistakes', () => {
    const trades = repeat(4, (i) => insightTrade({ day: days[i], netPnl: -100, mfe: 20 }));
    const textByDay = new Map(days.map((day) => [day, 'miedo, aseguré pronto']));
    expect(
      buildInsights(input(trades, { textByDay, mistakeCosts: [{ day: days[0]!, account: 'a', cost: 500 }] })),
    ).toEqual([]);
  });

  describe('capture of the favourable move by the winners', () => {
    const winners = (ratio: number, n = 5) =>
      repeat(n, () => insightTrade({ points: ratio * 20, closedQty: 2, mfe: 10 }));
    it.each([
      ['exactly half', 0.5, null],
      ['just under the compliment', 0.69, null],
      ['exactly 0.7', 0.7, 'Exprimes bien tus ganadores (70% del movimiento)'],
      ['more than the move, counted as all of it', 1.4, 'Exprimes bien tus ganadores (100% del movimiento)'],
      ['under half', 0.4, 'En tus ganadores te quedas con el 40% del movimiento a favor'],
    ])('%s', (_, ratio, title) => {
      const found = buildInsights(input(winners(ratio)));
      expect(found.map((insight) => insight.title)).toEqual(title ? [title] : []);
    });

    it('needs 5 winners with an excursion', () => {
      const trades = [...winners(0.4, 4), insightTrade({ points: 1, mfe: null }), insightTrade({ points: 1, mfe: 0 })];
      expect(ids(trades)).toEqual([]);
    });

    it('points at early exits only when at least 2 days of notes talk about them', () => {
      const trades = winners(0.4);
      const base = only(trades);
      expect(base).toMatchObject({ id: 'mfe-capture', tone: 'warn' });
      expect(base!.detail).toBe(
        'De media dejas en la mesa el 60% del recorrido que llegó a tener cada trade ganador. Revisa si estás cerrando o moviendo a break-even demasiado pronto.',
      );
      const textByDay = new Map([
        ['2026-03-02', 'Lo puse a BE muy rápido'],
        ['2026-03-03', 'Me salí pronto otra vez'],
      ]);
      expect(only(trades, { textByDay })!.detail).toBe(
        'De media dejas en la mesa el 60% del recorrido que llegó a tener cada trade ganador. Además, en 2 días de tus notas hablas de asegurar, ir a break-even o salir pronto: es probable que estés protegiendo demasiado pronto. Prueba a asegurar más tarde o a dejar correr una parte.',
      );
    });
  });

  describe('losers that were in profit', () => {
    const winner = insightTrade({ points: 20, closedQty: 2, mfe: 30 }); // 10 points per contract
    const losers = (mfes: number[]) => mfes.map((mfe) => insightTrade({ netPnl: -30, points: -5, mfe }));
    it.each([
      [
        '2 of 5 reached half the mean win',
        [5, 6, 4.9, 1, 1],
        '2 de tus 5 perdedores estuvieron a favor antes de girarse',
      ],
      ['1 of 5 is under the threshold', [5, 4, 4, 1, 1], null],
      ['needs 5 losers', [5, 6, 7, 8], null],
    ])('%s', (_, mfes, title) => {
      const found = buildInsights(input([winner, ...losers(mfes)]));
      expect(found.map((insight) => insight.title)).toEqual(title ? [title] : []);
      if (title) {
        expect(found[0]!.detail).toBe(
          'Llegaron a ir al menos la mitad de lo que ganas de media en un trade ganador (10,0 pts). Una regla de gestión parcial en ese punto los habría dejado en break-even o en positivo.',
        );
      }
    });

    it('asks at least 1 point of the losers when the winners gain little', () => {
      const small = insightTrade({ points: 1, mfe: 2 });
      expect(ids([small, ...losers([0.9, 0.9, 0.9, 0.9, 0.9])])).toEqual([]);
      expect(ids([small, ...losers([1, 1, 0.9, 0.9, 0.9])])).toEqual(['losers-in-profit']);
    });

    it('needs a winner with an excursion', () => {
      expect(ids([insightTrade({ mfe: null }), ...losers([5, 6, 7, 8, 9])])).toEqual([]);
    });
  });

  describe('entry hours', () => {
    const atHour = (hour: number, net: number, n = 5) =>
      repeat(n, (i) => insightTrade({ entryTime: localTime('2026-03-02', hour, 42 + i), netPnl: net / n }));

    it('names the worst hour with its loss and the best with its gain, in local time', () => {
      const found = buildInsights(input([...atHour(15, 500), ...atHour(9, -340), ...atHour(11, 100)]));
      expect(found).toEqual([
        {
          id: 'worst-hour',
          tone: 'warn',
          title: 'Entre las 09:00 y las 09:59 pierdes -$340',
          detail: 'Es tu peor franja (5 trades). Plantéate no operar en esa hora o exigir más confirmación.',
        },
        {
          id: 'best-hour',
          tone: 'good',
          title: 'Tu mejor franja es de 15:00 a 15:59 ($500)',
          detail: '5 trades. Concentra tu atención y tu tamaño en esa hora.',
        },
      ]);
    });

    it.each([
      [
        'two gaining hours give only the best',
        [atHour(9, 100), atHour(15, 12_345.6)],
        ['best-hour'],
        'Tu mejor franja es de 15:00 a 15:59 ($12.346)',
      ],
      [
        'two losing hours give only the worst',
        [atHour(9, -100), atHour(15, -50)],
        ['worst-hour'],
        'Entre las 09:00 y las 09:59 pierdes -$100',
      ],
      ['an hour needs 5 trades', [atHour(9, -100), atHour(15, 50, 4)], [], null],
    ])('%s', (_, groups, expected, title) => {
      const found = buildInsights(input(groups.flat()));
      expect(found.map((insight) => insight.id)).toEqual(expected);
      if (title) expect(found[0]!.title).toBe(title);
    });
  });

  describe('tags', () => {
    it('praises the best tag and warns of the worst, among tags of 3 trades or more', () => {
      const trades = [
        ...repeat(3, () => insightTrade({ netPnl: 50 })),
        ...repeat(3, () => insightTrade({ netPnl: -20 })),
        ...repeat(2, () => insightTrade({ netPnl: -500 })),
      ];
      const names = ['Apertura', 'Apertura', 'Apertura', 'Rango', 'Rango', 'Rango', 'Noticia', 'Noticia'];
      const tagsByTrade = new Map(trades.map((trade, i) => [trade.id, [names[i]!]]));
      expect(buildInsights(input(trades, { tagsByTrade }))).toEqual([
        {
          id: 'best-tag',
          tone: 'good',
          title: '"Apertura" es lo que mejor te funciona',
          detail: '$50 de media por trade en 3 trades.',
        },
        {
          id: 'worst-tag',
          tone: 'warn',
          title: 'Con "Rango" pierdes -$20 por trade',
          detail: '3 trades. Revisa si ese contexto o setup merece la pena.',
        },
      ]);
    });

    it('needs 2 tags of 3 trades', () => {
      const trades = repeat(5, (i) => insightTrade({ netPnl: i < 3 ? 50 : -20 }));
      const tagsByTrade = new Map(trades.map((trade, i) => [trade.id, i < 3 ? ['Apertura'] : ['Rango']]));
      expect(ids(trades, { tagsByTrade })).toEqual([]);
    });
  });

  describe('over-trading', () => {
    it.each([
      [10, 5, 3],
      [21, 5, 7],
      [14, 5, 5],
      [5, 5, 3],
    ])('%i trades over %i days set the limit at %i', (trades, span, limit) => {
      expect(overtradingLimit(trades, span)).toBe(limit);
    });

    // 14 trades over 5 days: the limit is 5, so the first day is the heavy one.
    const week = (heavyNet: number, lightNet: number) => [
      ...repeat(6, () => insightTrade({ day: days[0], netPnl: heavyNet })),
      ...days.slice(1).flatMap((day) => repeat(2, () => insightTrade({ day, netPnl: lightNet }))),
    ];
    it.each([
      ['heavy days lose more', week(-10, 20), 'Los días de 5 o más trades te salen peor'],
      ['heavy days lose less than light days', week(-10, -20), null],
      ['heavy days gain less but gain', week(10, 20), null],
    ])('%s', (_, trades, title) => {
      const found = buildInsights(input(trades));
      expect(found.map((insight) => insight.title)).toEqual(title ? [title] : []);
      if (title)
        expect(found[0]!.detail).toBe(
          'Esos días haces -$10 por trade, frente a $20 el resto. Ponte un máximo de trades al día.',
        );
    });

    it('needs 5 days', () => {
      expect(ids(week(-10, 20).filter((trade) => trade.day !== days[4]))).toEqual([]);
    });
  });

  it('adds up the known positive mistake costs', () => {
    const mistakeCosts = [120.4, null, -30, 80, 0].map((cost) => ({ day: days[0], account: 'a', cost }));
    expect(
      only(
        repeat(5, () => insightTrade()),
        { mistakeCosts },
      ),
    ).toEqual({
      id: 'mistake-cost',
      tone: 'warn',
      title: 'Los errores marcados te han costado $200',
      detail:
        'En 2 días con error y resultado sin el error indicado. Activa "Modo perfecto" en el dashboard para ver tus métricas sin ellos.',
    });
  });

  describe('themes of the notes', () => {
    const oneADay = (nets: number[]) => nets.map((netPnl, i) => insightTrade({ day: days[i], netPnl }));
    const notes = (texts: (string | null)[]) =>
      new Map(texts.flatMap((text, i) => (text == null ? [] : [[days[i], text] as [string, string]])));

    it('warns of a theme whose days go worse, whatever the case and accents', () => {
      const found = buildInsights(
        input(oneADay([-50, -30, 40, 40, 40]), {
          textByDay: notes(['MIEDO a entrar', 'Pánico al final', null, 'bien', null]),
        }),
      );
      expect(found).toEqual([
        {
          id: 'theme-fear',
          tone: 'warn',
          title: 'Hablas de miedo o nervios en 2 días, y esos días te salen peor',
          detail: '-$40 de media esos días, frente a $40 el resto.',
        },
      ]);
    });

    it.each([
      ['one matching day is not enough', [-50, 40, 40, 40, 40], ['con miedo', null, null, null, null], []],
      [
        'theme days that go better say nothing',
        [50, 50, 10, 10, 10],
        ['FOMO', 'perseguí el precio', null, null, null],
        [],
      ],
      [
        'early exits are not a theme of their own',
        [-50, -50, 10, 10, 10],
        ['aseguré', 'me salí pronto', null, null, null],
        [],
      ],
      [
        'several themes come in table order',
        [-50, -50, 10, 10, 10],
        ['miedo y sobreoperé', 'nervios, venganza', null, null, null],
        ['theme-fear', 'theme-overtrading'],
      ],
    ])('%s', (_, nets, texts, expected) => {
      expect(ids(oneADay(nets), { textByDay: notes(texts) })).toEqual(expected);
    });

    it('compliments following the plan, against 0 when every day follows it', () => {
      const found = buildInsights(
        input(oneADay([30, 50, 10, 10, 10]), { textByDay: notes(Array(5).fill('Seguí el plan')) }),
      );
      expect(found).toEqual([
        {
          id: 'theme-discipline',
          tone: 'good',
          title: 'Cuando escribes que has seguido el plan, ganas más',
          detail: '$22 de media esos 5 días, frente a $0 el resto.',
        },
      ]);
    });
  });

  it('lists the findings in rule order', () => {
    const trades = [
      ...repeat(5, (i) => insightTrade({ entryTime: localTime(days[0]!, 9, i), netPnl: -20, mfe: 10, points: 2 })),
      ...repeat(5, (i) => insightTrade({ entryTime: localTime(days[0]!, 15, i), netPnl: 40, mfe: 10, points: 2 })),
    ];
    expect(ids(trades, { mistakeCosts: [{ day: days[0], account: 'a', cost: 10 }] })).toEqual([
      'mfe-capture',
      'losers-in-profit',
      'worst-hour',
      'best-hour',
      'mistake-cost',
    ]);
  });
});
