import type { AccountKind } from '../../../data/db/accounts';
import type { DrawdownType } from '../../../data/rules/types';

export const accountKindLabels: Record<AccountKind, string> = {
  live: 'Live',
  funded: 'Fondeada',
  evaluation: 'Evaluación',
  sim: 'Simulación',
  backtest: 'Backtest',
};

/** Also the order of the choices in the editor. */
export const drawdownTypeLabels: Record<DrawdownType, string> = {
  static: 'Fijo',
  eod: 'Trailing al cierre del día (EOD)',
  intraday: 'Trailing intradía',
};

/** The kind choices of an account row, in the order of the labels. */
export const accountKindOptions = Object.entries(accountKindLabels).map(([value, label]) => ({ value, label }));
