import { atOrBelow } from '../../data/rules/money';
import type { AccountRules, AccountState } from '../../data/rules/types';
import { formatMoney as money } from '../../data/stats/format';
import { isFundedLike } from './cardFigures';
import type { StatusAccount } from '../../data/rules/accountStatuses';

/** A notice worth the user's attention: a target or buffer reached, a payout ready. */
export interface Milestone {
  /** "{key}:target:{payouts recorded}" or "{key}:payout{n}": a new payout makes the buffer a new notice. */
  id: string;
  account: string;
  title: string;
  detail: string;
}

export function accountMilestones(account: StatusAccount, rules: AccountRules, state: AccountState): Milestone[] {
  const milestones: Milestone[] = [];
  const { key, label } = account;
  const { target, balance, payout } = state;
  if (target != null && atOrBelow(target, balance) && state.breachedOn == null) {
    const funded = isFundedLike(account.kind);
    milestones.push({
      id: `${key}:target:${rules.payouts.length}`,
      account: key,
      title: funded ? `${label}: has llegado al colchón` : `${label}: has llegado al objetivo`,
      detail: funded
        ? `Saldo ${money(balance)}, por encima del colchón de ${money(target)}.`
        : `Saldo ${money(balance)}: has superado el objetivo de la evaluación (${money(target)}).`,
    });
  }
  if (payout?.ready) {
    const consistency = payout.consistency ? ' y cumples la consistencia' : '';
    milestones.push({
      id: `${key}:payout${payout.n}`,
      account: key,
      title: `${label}: ya puedes pedir el payout ${payout.n}`,
      detail: `Tienes ${money(payout.available)} disponibles (mínimo ${money(payout.min)})${consistency}.`,
    });
  }
  return milestones;
}
