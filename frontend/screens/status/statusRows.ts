import { atOrBelow, below } from '../../data/rules/money';
import type { AccountRules, AccountState, ConsistencyState, PayoutState } from '../../data/rules/types';
import { formatMoney as money, formatNumber } from '../../data/stats/format';
import type { CardFigures } from './cardFigures';
import { dayMonth } from './dayTexts';

/** One rule line of a status card; `color` is a palette colour, none for the default text colour. */
export interface StatusRowSpec {
  label: string;
  value: string;
  color?: string;
  note?: string;
  help: string;
}

const capText = (payout: PayoutState, before: string): string =>
  Number.isFinite(payout.cap) ? before + money(payout.cap) : '';

function drawdownRow(rules: AccountRules, state: AccountState, figures: CardFigures): StatusRowSpec {
  const trail =
    rules.drawdownType === 'eod'
      ? ' al cierre de cada día'
      : rules.drawdownType === 'intraday'
        ? ' en cada momento (incluido el beneficio abierto)'
        : '';
  // The lock level only exists for a trailing threshold.
  const lock =
    rules.drawdownType !== 'static' && rules.trailLockAt != null
      ? ` hasta quedarse fijo en ${money(rules.trailLockAt)}`
      : '';
  return {
    label: 'Hasta el drawdown',
    value: money(state.toThreshold),
    color: figures.tone,
    note:
      rules.drawdownType === 'static'
        ? 'umbral fijo'
        : state.locked
          ? 'el trailing ya no sube'
          : `sigue a tu máximo (${money(state.highWater)})`,
    help: `Lo que puedes perder antes de tocar el umbral (${money(state.threshold)}), donde la cuenta se pierde. Con trailing, el umbral sube con tu saldo máximo${trail}${lock}.`,
  };
}

function targetRow(toTarget: number, fundedLike: boolean): StatusRowSpec {
  const reached = atOrBelow(toTarget, 0);
  return {
    label: fundedLike ? 'Hasta el colchón' : 'Hasta el objetivo',
    value: reached ? 'Conseguido' : money(toTarget),
    color: reached ? 'teal' : undefined,
    help: fundedLike
      ? 'Lo que te falta para llegar al colchón (buffer) que pide la firma para poder cobrar.'
      : 'Lo que te falta para llegar al objetivo de beneficio de la evaluación.',
  };
}

function payoutRow(payout: PayoutState): StatusRowSpec {
  const floor = Math.max(payout.min, 0.01);
  const value = payout.ready
    ? `Puedes pedir ${money(payout.available)}`
    : below(payout.available, floor)
      ? `Faltan ${money(floor - payout.available)}`
      : 'Falta consistencia';
  const consistency = payout.consistency ? ' y cumples la regla de consistencia' : '';
  return {
    label: `Payout ${payout.n}`,
    value,
    color: payout.ready ? 'teal' : undefined,
    note: `disponible ${money(payout.available)} · mín. ${money(payout.min)}${capText(payout, ' · tope ')}`,
    help:
      `Lo que podrías pedir ahora en el payout ${payout.n}: lo que tienes por encima del colchón${capText(payout, ', hasta el tope de ')}. ` +
      `Puedes pedirlo cuando llega al mínimo (${money(payout.min)})${consistency}. Al apuntar el payout cobrado, se resta del saldo y pasas al siguiente.`,
  };
}

function consistencyRow(consistency: ConsistencyState): StatusRowSpec {
  const { pct, bestDay, profit, needProfit, ok } = consistency;
  const share = profit > 0 ? ` (${Math.round((bestDay / profit) * 100)} %)` : '';
  return {
    label: `Consistencia ${formatNumber(pct)} %`,
    value: ok ? 'Cumples' : `Faltan ${money(Math.max(0, needProfit - profit))}`,
    color: ok ? 'teal' : 'orange',
    note: `mejor día ${money(bestDay)} de ${money(profit)}${share}`,
    help: `Ningún día puede superar el ${formatNumber(pct)} % del beneficio desde el último payout. Tu mejor día es ${money(bestDay)} de ${money(profit)}; para que quepa necesitas ${money(needProfit)} de beneficio.`,
  };
}

function todayRow(limit: number, today: AccountState['today']): StatusRowSpec {
  const net = today?.net ?? null;
  const left = net != null && net < 0 ? ` · te quedan ${money(limit + net)}` : '';
  return {
    label: 'Hoy',
    value: net == null ? 'Sin trades' : money(net),
    color: net != null && net < -0.75 * limit ? 'red' : undefined,
    note: `límite -${money(limit)}${left}`,
    help: 'Resultado de hoy frente a la pérdida diaria máxima, y lo que te queda antes de llegar a ella.',
  };
}

function inactivityRow(rules: AccountRules, inactivity: NonNullable<AccountState['inactivity']>): StatusRowSpec {
  const { daysLeft, deadline, recent, needed } = inactivity;
  const minResult = rules.inactivityMinResult != null ? ` de ${money(rules.inactivityMinResult)} o más` : '';
  return {
    label: 'Inactividad',
    value: daysLeft < 0 ? 'Plazo vencido' : `${daysLeft} días`,
    color: daysLeft < 0 ? 'red' : daysLeft <= 5 ? 'orange' : undefined,
    note: `hasta el ${dayMonth(deadline)} · ${recent} válidos en los últimos ${rules.inactivityDays} días`,
    help: `Necesitas al menos ${needed} trades${minResult} cada ${rules.inactivityDays} días. El plazo cuenta desde el más antiguo de tus últimos ${needed} trades válidos.`,
  };
}

/** The rule lines of a status card, each only when it applies, in the card's order. */
export function statusRows(rules: AccountRules, state: AccountState, figures: CardFigures): StatusRowSpec[] {
  const rows: StatusRowSpec[] = [];
  if (state.toThreshold != null) rows.push(drawdownRow(rules, state, figures));
  if (state.toTarget != null) rows.push(targetRow(state.toTarget, figures.fundedLike));
  if (state.payout) rows.push(payoutRow(state.payout));
  if (state.payout?.consistency) rows.push(consistencyRow(state.payout.consistency));
  if (rules.cost != null) {
    const net = state.withdrawn - rules.cost;
    rows.push({
      label: 'Coste frente a cobrado',
      value: money(net),
      color: net >= 0 ? 'teal' : 'red',
      note: `coste ${money(rules.cost)} · cobrado ${money(state.withdrawn)}`,
      help: 'Lo que te costó la cuenta (evaluación, activación, reseteos) frente a lo que has cobrado de ella en payouts.',
    });
  }
  if (figures.free != null && figures.free > 0) {
    rows.push({
      label: 'Disponible para cobrar',
      value: money(figures.free),
      color: 'teal',
      help: 'Lo que tienes por encima del colchón. Sin tope por payout, es lo máximo que podrías retirar ahora.',
    });
  }
  if (state.withdrawn > 0) {
    rows.push({
      label: 'Cobrado',
      value: money(state.withdrawn),
      note: rules.payouts.map((payout) => `${dayMonth(payout.date)} ${money(payout.amount)}`).join(' · '),
      help: 'Suma de los payouts que has apuntado en las reglas de la cuenta. Ya está restado del saldo.',
    });
  }
  if (rules.dailyLossLimit != null) {
    rows.push(todayRow(rules.dailyLossLimit, state.today));
    if (state.dailyBreaches.length > 0) {
      rows.push({
        label: 'Días por encima del límite diario',
        value: String(state.dailyBreaches.length),
        color: 'red',
        note: state.dailyBreaches.slice(-3).map(dayMonth).join(', '),
        help: 'Días en los que perdiste más que la pérdida diaria máxima (se muestran los últimos).',
      });
    }
  }
  if (rules.maxContracts != null) {
    rows.push({
      label: 'Contratos',
      value: `máx. ${state.maxQty} de ${rules.maxContracts}`,
      color: state.qtyBreaches > 0 ? 'red' : undefined,
      note: state.qtyBreaches > 0 ? `${state.qtyBreaches} trades por encima` : undefined,
      help: 'El mayor número de contratos que has tenido abiertos a la vez frente al máximo permitido, y cuántos trades lo superaron.',
    });
  }
  if (state.inactivity) rows.push(inactivityRow(rules, state.inactivity));
  return rows;
}
