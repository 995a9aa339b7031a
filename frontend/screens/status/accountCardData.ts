// The share record of a status card: what the card shows, as the account share card draws it.
import { atOrBelow } from '../../data/rules/money';
import type { AccountRules, AccountState } from '../../data/rules/types';
import { formatMoney as money } from '../../data/stats/format';
import type { AccountCardBar, AccountCardData, AccountCardRow } from '../share/cardTypes';
import type { CardFigures } from './cardFigures';
import { barTexts, cardBadges } from './cardTexts';

function cardBar(figures: CardFigures, state: AccountState): AccountCardBar | null {
  if (state.threshold == null && state.target == null) return null;
  const texts = barTexts(figures, state);
  const color = figures.payoutView ? 'up' : figures.tone === 'red' ? 'down' : figures.tone === 'orange' ? 'warn' : 'up';
  return { pct: figures.fill, left: texts.left ?? '', right: texts.right ?? '', color };
}

function cardRows(state: AccountState, figures: CardFigures): AccountCardRow[] {
  const rows: AccountCardRow[] = [];
  if (state.toThreshold != null) {
    rows.push({
      label: 'Hasta el drawdown',
      value: money(state.toThreshold),
      money: true,
      ...(figures.tone === 'red' && { tone: 'down' }),
    });
  }
  if (state.toTarget != null) {
    const reached = atOrBelow(state.toTarget, 0);
    rows.push({
      label: figures.fundedLike ? 'Hasta el colchón' : 'Hasta el objetivo',
      value: reached ? 'Conseguido' : money(state.toTarget),
      money: !reached,
      ...(reached && { tone: 'up' }),
    });
  }
  const { payout } = state;
  if (payout) {
    rows.push({
      label: `Payout ${payout.n}`,
      value: payout.ready ? `Disponible ${money(payout.available)}` : `${payout.pct} %`,
      money: payout.ready,
      ...(payout.ready && { tone: 'up' }),
    });
  }
  if (state.withdrawn > 0) rows.push({ label: 'Cobrado', value: money(state.withdrawn), money: true, tone: 'up' });
  return rows;
}

export function accountCardData(
  label: string,
  kind: string | null,
  rules: AccountRules,
  state: AccountState,
  figures: CardFigures,
  perfect: boolean,
): AccountCardData {
  return {
    name: label,
    badges: cardBadges(kind, rules, perfect).map((badge) => badge.label),
    balance: state.balance,
    pnl: figures.result,
    bar: cardBar(figures, state),
    rows: cardRows(state, figures),
    history: state.history.map((point) => point.balance),
  };
}
