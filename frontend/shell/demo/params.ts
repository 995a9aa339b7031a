// The fixed facts of the demo journal: its commission, the rules of its accounts and its tags.
import type { DemoMistake } from '../../data/demo/generator';
import { demoSetups } from '../../data/demo/accounts';
import type { DrawdownType } from '../../data/rules/types';
import type { GroupScope } from '../../data/journal/types';
import { itemAt } from '../../data/list/itemAt';

/** Dollars per contract, round trip. */
export const demoCommission = 1.04;

export interface DemoRuleParams {
  profitTarget: number;
  maxDrawdown: number;
  drawdownType: DrawdownType;
  trailLockAt: number;
  payoutCaps: number[];
  maxPayouts: number;
  cost: number;
}

/** By account name. */
export const demoRuleParams: Readonly<Record<string, DemoRuleParams>> = {
  'PA-100K-01': {
    profitTarget: 3_100,
    maxDrawdown: 3_000,
    drawdownType: 'eod',
    trailLockAt: 100_100,
    payoutCaps: [2_000, 2_500, 3_000],
    maxPayouts: 2,
    cost: 297,
  },
  'PA-50K-02': {
    profitTarget: 2_600,
    maxDrawdown: 2_500,
    drawdownType: 'eod',
    trailLockAt: 50_100,
    payoutCaps: [1_500, 2_000],
    maxPayouts: 1,
    cost: 247,
  },
  'EVAL-50K-03': {
    profitTarget: 3_000,
    maxDrawdown: 2_500,
    drawdownType: 'intraday',
    trailLockAt: 50_100,
    payoutCaps: [],
    maxPayouts: 0,
    cost: 167,
  },
};

export interface DemoTagGroup {
  name: string;
  scope: GroupScope;
  single: 0 | 1;
  tags: ReadonlyArray<{ name: string; color: string }>;
}

const setupColors = ['teal', 'blue', 'grape', 'orange'];

/** In their order: the position of each group is its index + 1. */
export const demoTagGroups: readonly DemoTagGroup[] = [
  {
    name: 'Setup',
    scope: 'trade',
    single: 1,
    tags: demoSetups.map((name, index) => ({ name, color: itemAt(setupColors, index) })),
  },
  {
    name: 'Contexto',
    scope: 'both',
    single: 0,
    tags: [
      { name: 'Apertura', color: 'cyan' },
      { name: 'Día de noticias', color: 'yellow' },
    ],
  },
  {
    name: 'Errores',
    scope: 'trade',
    single: 0,
    tags: [
      { name: 'FOMO', color: 'red' },
      { name: 'Sobreoperar', color: 'pink' },
      { name: 'Mover el stop', color: 'orange' },
    ],
  },
];

export const OPENING_TAG = 'Apertura';
export const NEWS_DAY_TAG = 'Día de noticias';

export const mistakeTags: Readonly<Record<DemoMistake, string>> = {
  fomo: 'FOMO',
  overtrade: 'Sobreoperar',
  stop: 'Mover el stop',
};
