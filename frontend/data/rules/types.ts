/** How the drawdown threshold moves: fixed, trailing the close of each day, or trailing every trade. */
export type DrawdownType = 'static' | 'eod' | 'intraday';

export interface Payout {
  date: string;
  amount: number;
}

/** An account's prop-firm rules, as stored (JSON) in the `rules` column of `accounts`. */
export interface AccountRules {
  startBalance: number | null;
  startDate: string | null;
  profitTarget: number | null;
  maxDrawdown: number | null;
  drawdownType: DrawdownType;
  trailLockAt: number | null;
  dailyLossLimit: number | null;
  maxContracts: number | null;
  inactivityTrades: number | null;
  inactivityDays: number | null;
  inactivityMinResult: number | null;
  payoutCaps: number[];
  payouts: Payout[];
  payoutMin: number | null;
  consistencyPct: number | null;
  cost: number | null;
}

export interface BalancePoint {
  day: string;
  balance: number;
  threshold: number | null;
}

export interface ConsistencyState {
  pct: number;
  bestDay: number;
  profit: number;
  ok: boolean;
  needProfit: number;
}

export interface PayoutState {
  n: number;
  cap: number;
  available: number;
  goal: number;
  pct: number;
  min: number;
  ready: boolean;
  consistency: ConsistencyState | null;
}

export interface InactivityState {
  recent: number;
  needed: number;
  deadline: string;
  daysLeft: number;
}

export interface AccountState {
  start: number;
  balance: number;
  highWater: number;
  threshold: number | null;
  locked: boolean;
  toThreshold: number | null;
  target: number | null;
  toTarget: number | null;
  breachedOn: string | null;
  today: { day: string; net: number } | null;
  dailyBreaches: string[];
  maxQty: number;
  qtyBreaches: number;
  history: BalancePoint[];
  withdrawn: number;
  payout: PayoutState | null;
  inactivity: InactivityState | null;
}

/** Net result per trading day, in the order the days first appear in exit-time order. */
export type DayNets = ReadonlyMap<string, number>;
