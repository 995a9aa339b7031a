import { describe, expect, it } from 'vitest';
import type { AccountKind } from '../../data/db/accounts';
import { cardFigures, drawdownTone } from './cardFigures';
import { barTexts, cardBadges } from './cardTexts';
import { replay } from '../../testing/fixtures/accountStates';

const evaluation = { profitTarget: 3000, maxDrawdown: 2000 };
const funded = { profitTarget: 3000, maxDrawdown: 2000, payoutCaps: [1000] };

describe('cardFigures', () => {
  it.each<[string, AccountKind | null, ReturnType<typeof replay>, object]>([
    [
      'evaluation half way: threshold to target',
      'evaluation',
      replay(evaluation, ['2024-03-01', [1000]]),
      {
        payoutView: false,
        left: 48_000,
        right: 53_000,
        fill: 60,
        tone: 'teal',
        result: 1000,
        fundedLike: false,
        free: null,
      },
    ],
    [
      'funded past the buffer: buffer to the payout goal, held at 100',
      'funded',
      replay(funded, ['2024-03-01', [4500]]),
      { payoutView: true, left: 53_000, right: 54_000, fill: 100, tone: 'teal', fundedLike: true, free: null },
    ],
    [
      'funded without payout rules: what lies above the buffer is free',
      'live',
      replay(evaluation, ['2024-03-01', [3400]]),
      { payoutView: false, left: 48_000, right: 53_000, fill: 100, free: 400 },
    ],
    [
      'funded below the buffer: nothing free',
      'funded',
      replay(evaluation, ['2024-03-01', [-300]]),
      { free: 0, fill: 34 },
    ],
    [
      'below the threshold: empty bar, red',
      'evaluation',
      replay(evaluation, ['2024-03-01', [-2500]]),
      { fill: 0, tone: 'red', result: -2500 },
    ],
    [
      'no threshold and no target: start to the best balance',
      null,
      replay({ dailyLossLimit: 500 }, ['2024-03-01', [800]], ['2024-03-04', [-200]]),
      { left: 50_000, right: 50_800, fill: 75, tone: 'gray', fundedLike: false },
    ],
  ])('%s', (_, kind, { rules, state }, expected) => {
    expect(cardFigures(kind, rules, state)).toMatchObject(expected);
  });

  it.each<[number | null, number | null, string]>([
    [2000, 3000, 'teal'],
    [2000, 1000, 'teal'],
    [2000, 999, 'orange'],
    [2000, 500, 'orange'],
    [2000, 499, 'red'],
    [2000, -10, 'red'],
    [0, 100, 'gray'],
    [null, null, 'gray'],
  ])('drawdown %s with %s left is %s', (maxDrawdown, toThreshold, tone) => {
    expect(drawdownTone(maxDrawdown, toThreshold)).toBe(tone);
  });
});

describe('barTexts', () => {
  const textsOf = (kind: AccountKind, replayed: ReturnType<typeof replay>) =>
    barTexts(cardFigures(kind, replayed.rules, replayed.state), replayed.state);

  it('runs from the threshold to the target, named by the kind', () => {
    const replayed = replay(evaluation, ['2024-03-01', [1000]]);
    expect(textsOf('evaluation', replayed)).toMatchObject({ left: 'Umbral $48.000,00', right: 'Objetivo $53.000,00' });
    expect(textsOf('funded', replayed).right).toBe('Colchón $53.000,00');
    expect(textsOf('sim', replay({ maxContracts: 2 })).left).toBeNull();
    expect(textsOf('sim', replay({ maxContracts: 2 })).right).toBeNull();
  });

  it('past the buffer runs to the payout, naming the cap only when there is one', () => {
    const capped = textsOf('funded', replay(funded, ['2024-03-01', [4500]]));
    expect(capped).toEqual({
      left: 'Colchón $53.000,00',
      right: 'Payout 1: $54.000,00',
      leftHelp:
        'Ya tienes el colchón. La barra va ahora del colchón ($53.000,00) a lo máximo que puedes cobrar en el payout 1 (tope $1000,00).',
    });
    const uncapped = textsOf('funded', replay({ profitTarget: 3000, payoutMin: 500 }, ['2024-03-01', [4500]]));
    expect(uncapped.leftHelp).toMatch(/en el payout 1\.$/);
    expect(uncapped.right).toBe('Payout 1: $54.500,00');
  });
});

describe('cardBadges', () => {
  const rules = replay(evaluation).rules;
  it.each<[string | null, boolean, boolean, string[]]>([
    ['evaluation', true, false, ['Evaluación', 'Fijo']],
    ['funded', true, true, ['Fondeada', 'Fijo', 'modo perfecto']],
    ['prop', false, false, ['prop']],
    [null, false, true, ['modo perfecto']],
  ])('kind %s, drawdown %s, perfect %s', (kind, withDrawdown, perfect, labels) => {
    const badges = cardBadges(kind, withDrawdown ? rules : { ...rules, maxDrawdown: null }, perfect);
    expect(badges.map((badge) => badge.label)).toEqual(labels);
  });
});
