// The figures and the dates line of one trade's detail panel, as texts.
import type { Trade } from '../../data/deepcharts/types';
import { formatDateTime, formatMoney, formatNumber, pnlColor, type PnlColor } from '../../data/stats/format';

const MISSING = '—';

export interface DetailFigure {
  label: string;
  value: string;
  color?: PnlColor;
  bold?: boolean;
}

/** "12 min 5 s" under an hour, "2 h 5 min" from an hour on; an open trade runs until `now`. */
export function detailDuration(trade: Trade, now: number = Date.now()): string {
  const span = (trade.exitTime ?? now) - trade.entryTime;
  const minutes = Math.floor(span / 60_000);
  if (minutes < 60) return `${minutes} min ${Math.floor((span % 60_000) / 1_000)} s`;
  return `${Math.floor(minutes / 60)} h ${minutes % 60} min`;
}

const excursion = (points: number | null) => (points == null ? MISSING : `${formatNumber(points)} pts`);

export function detailFigures(trade: Trade, now: number = Date.now()): DetailFigure[] {
  const open = trade.status === 'open';
  return [
    {
      label: 'P&L neto',
      value: open ? MISSING : formatMoney(trade.netPnl),
      color: pnlColor(open ? null : trade.netPnl),
      bold: true,
    },
    { label: 'Contratos', value: String(trade.qty) },
    { label: 'Entrada', value: formatNumber(trade.entryPrice) },
    { label: 'Salida', value: open ? MISSING : formatNumber(trade.exitPrice) },
    // Points per contract, so a loser reads negative whatever the size.
    { label: 'Puntos', value: open ? MISSING : formatNumber(trade.points / Math.max(trade.closedQty, 1)) },
    { label: 'Duración', value: detailDuration(trade, now) },
    { label: 'MAE', value: excursion(trade.mae), color: 'red.5' },
    { label: 'MFE', value: excursion(trade.mfe), color: 'teal.5' },
  ];
}

export function detailDates(trade: Trade): string {
  const exit = trade.exitTime != null ? ` · salida ${formatDateTime(trade.exitTime)}` : '';
  return `Entrada ${formatDateTime(trade.entryTime)}${exit} · comisión ${formatMoney(trade.commission)}`;
}
