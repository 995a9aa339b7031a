// The records the share cards draw; the screens that offer sharing build them when the user presses "Compartir".
import type { DailyResult, Kpis } from '../../data/stats/kpis';
import type { TrendSpec } from '../dashboard/sparkline';

export type AmountMode = 'usd' | 'pct' | 'hidden';

/** How a card writes amounts; `size` is the account size in dollars that "pct" divides by. */
export interface AmountFormat {
  mode: AmountMode;
  size: number | null;
}

export type Side = 'long' | 'short';
export type Tone = 'up' | 'down';

/** A tag as a card shows it; `color` is "#rrggbb" so that alpha digits can be appended. */
export interface TagChip {
  name: string;
  color: string;
}

export interface DayTradeRow {
  time: string;
  symbol: string;
  side: Side;
  net: number;
}

export interface DayCardData {
  title: string;
  net: number;
  trades: number;
  winRate: number;
  best: number | null;
  hypothetical: boolean;
  images: string[];
  tags: TagChip[];
  list: DayTradeRow[];
}

export interface TradeCardData {
  /** Root, " · " and "Long" or "Short". */
  title: string;
  when: string;
  net: number;
  side: Side;
  qty: number;
  points: number;
  duration: string;
  mfe: number | null;
  mae: number | null;
  image: string | null;
  tags: TagChip[];
}

/** One KPI tile as the dashboard shows it, its value already written in the dashboard's unit. */
export interface KpiTileSpec {
  label: string;
  parts: Array<{ text: string; tone?: Tone }>;
  sub?: string;
  money: boolean;
  /** The sub-line holds an amount too (the expectancy under the profit factor), hidden with the others. */
  subMoney?: boolean;
  trend: TrendSpec | null;
}

export interface PeriodCardData {
  eyebrow: string;
  title: string;
  kpis: Kpis;
  days: DailyResult[];
  kpiOnly: boolean;
  hypothetical: boolean;
  tiles: KpiTileSpec[];
  view?: 'value' | 'trend';
  calendarMonth?: { year: number; month: number };
}

export interface AccountCardBar {
  pct: number;
  left: string;
  right: string;
  color: 'up' | 'down' | 'warn';
}

export interface AccountCardRow {
  label: string;
  value: string;
  money: boolean;
  tone?: Tone;
  note?: string;
}

export interface AccountCardData {
  name: string;
  badges: string[];
  balance: number;
  pnl: number;
  bar: AccountCardBar | null;
  rows: AccountCardRow[];
  history: number[];
}
