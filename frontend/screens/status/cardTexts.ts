import type { AccountKind } from '../../data/db/accounts';
import { formatMoney } from '../../data/stats/format';
import type { AccountRules, AccountState } from '../../data/rules/types';
import { accountKindLabels, drawdownTypeLabels } from '../accounts/rules/labels';
import type { CardFigures } from './cardFigures';
import { dayMonthYear } from './dayTexts';

export const listHelp =
  'Saldo de cada cuenta frente a sus reglas: cuánto te queda hasta el umbral de drawdown, cuánto hasta el objetivo o el colchón, y la pérdida de hoy frente al límite diario.';

export const perfectSwitchHelp =
  'Recalcula los saldos como si no hubieras cometido los errores marcados, con el resultado sin el error de cada trade.';

export function balanceHelp(start: number, startDate: string | null): string {
  const since = startDate ? ` desde el ${dayMonthYear(startDate)}` : '';
  return `Saldo = saldo inicial (${formatMoney(start)}) + el resultado neto de los trades${since}, incluidas las cuentas unidas a esta, menos los payouts que hayas apuntado.`;
}

export const missingCommissionWarning =
  'Esta cuenta no tiene comisión configurada: el saldo no descuenta comisiones y sale más alto que en tu firma. Ponla en Reglas de esta cuenta (o en Cuentas, columna "Comisión").';

export const breachWarning = (day: string): string => `El saldo tocó el umbral de drawdown el ${dayMonthYear(day)}.`;

/** The texts under the progress bar; a missing end has no text. */
export interface BarTexts {
  left: string | null;
  leftHelp: string;
  right: string | null;
}

export function barTexts(figures: CardFigures, state: AccountState): BarTexts {
  const { target, payout, threshold } = state;
  if (figures.payoutView && target != null && payout != null) {
    const cap = Number.isFinite(payout.cap) ? ` (tope ${formatMoney(payout.cap)})` : '';
    return {
      left: `Colchón ${formatMoney(target)}`,
      leftHelp: `Ya tienes el colchón. La barra va ahora del colchón (${formatMoney(target)}) a lo máximo que puedes cobrar en el payout ${payout.n}${cap}.`,
      right: `Payout ${payout.n}: ${formatMoney(payout.goal)}`,
    };
  }
  return {
    left: threshold != null ? `Umbral ${formatMoney(threshold)}` : null,
    leftHelp:
      'La barra va del umbral de drawdown (izquierda) al objetivo o colchón (derecha); el relleno es dónde está tu saldo.',
    right: target != null ? `${figures.fundedLike ? 'Colchón' : 'Objetivo'} ${formatMoney(target)}` : null,
  };
}

/** The header's badges, in order, leaving out those that do not apply. */
export interface Badge {
  label: string;
  kind: 'account' | 'drawdown' | 'perfect';
}

export function cardBadges(kind: string | null, rules: AccountRules, perfect: boolean): Badge[] {
  const badges: Badge[] = [];
  // A kind stored by another version may have no label: it is shown as stored.
  if (kind) badges.push({ label: accountKindLabels[kind as AccountKind] ?? kind, kind: 'account' });
  if (rules.maxDrawdown != null) {
    badges.push({ label: drawdownTypeLabels[rules.drawdownType] ?? rules.drawdownType, kind: 'drawdown' });
  }
  if (perfect) badges.push({ label: 'modo perfecto', kind: 'perfect' });
  return badges;
}
