import type { StatRow } from './results';
import { roundCents } from '../deepcharts/rounding';

export interface DailyResult {
  day: string;
  net: number;
  trades: number;
  wins: number;
}

export interface EquityPoint {
  time: number;
  equity: number;
}

export interface DayEquity {
  day: string;
  equity: number;
}

export interface Kpis {
  net: number;
  trades: number;
  wins: number;
  losses: number;
  winRate: number;
  avgWin: number;
  avgLoss: number;
  profitFactor: number | null;
  expectancy: number;
  largestWin: number;
  largestLoss: number;
  maxWinStreak: number;
  maxLossStreak: number;
  winRuns: number[];
  lossRuns: number[];
  currentStreak: number;
  days: number;
  greenDays: number;
  dayWinRate: number;
  bestDay: DailyResult | null;
  worstDay: DailyResult | null;
  maxDrawdown: number;
  avgHoldMs: number;
}

// Rows arrays are built fresh by `statRows` and never edited, so the KPIs and the curve of the same rows share
// one ordering.
const orderings = new WeakMap<readonly StatRow[], readonly StatRow[]>();

function isInTimeOrder(rows: readonly StatRow[]): boolean {
  for (let i = 1; i < rows.length; i++) if (rows[i - 1]!.exitTime > rows[i]!.exitTime) return false;
  return true;
}

/** The rows in exit-time order; equal exit times keep their input order (Array sort is stable). */
function inTimeOrder(rows: readonly StatRow[]): readonly StatRow[] {
  let ordered = orderings.get(rows);
  if (!ordered) {
    ordered = isInTimeOrder(rows) ? rows : rows.slice().sort((a, b) => a.exitTime - b.exitTime);
    orderings.set(rows, ordered);
  }
  return ordered;
}

/** Net result, row count and winners per trading day, ascending by day. */
export function dailyResults(rows: readonly StatRow[]): DailyResult[] {
  const byDay = new Map<string, DailyResult>();
  for (const row of rows) {
    let day = byDay.get(row.day);
    if (!day) byDay.set(row.day, (day = { day: row.day, net: 0, trades: 0, wins: 0 }));
    day.net += row.netPnl;
    day.trades += 1;
    if (row.netPnl > 0) day.wins += 1;
  }
  const days = [...byDay.values()];
  for (const day of days) day.net = roundCents(day.net);
  return days.sort((a, b) => (a.day < b.day ? -1 : a.day > b.day ? 1 : 0));
}

/** Running result after each row, in exit-time order. */
export function equityCurve(rows: readonly StatRow[]): EquityPoint[] {
  let sum = 0;
  return inTimeOrder(rows).map((row) => {
    sum += row.netPnl;
    return { time: row.exitTime, equity: roundCents(sum) };
  });
}

/** Running result at the end of each trading day: one chart point per day, however many trades. */
export function dailyEquity(days: readonly DailyResult[]): DayEquity[] {
  let sum = 0;
  return days.map(({ day, net }) => {
    sum += net;
    return { day, equity: roundCents(sum) };
  });
}

interface Runs {
  winRuns: number[];
  lossRuns: number[];
  maxWinStreak: number;
  maxLossStreak: number;
  currentStreak: number;
}

/** Winning and losing runs; a row of exactly zero ends both kinds. */
function runsOf(ordered: readonly StatRow[]): Runs {
  const runs: Runs = { winRuns: [], lossRuns: [], maxWinStreak: 0, maxLossStreak: 0, currentStreak: 0 };
  let winning = 0;
  let losing = 0;
  const close = () => {
    if (winning > 0) runs.winRuns.push(winning);
    if (losing > 0) runs.lossRuns.push(losing);
  };
  for (const { netPnl } of ordered) {
    if (netPnl > 0) {
      if (losing > 0) close();
      losing = 0;
      winning += 1;
    } else if (netPnl < 0) {
      if (winning > 0) close();
      winning = 0;
      losing += 1;
    } else {
      close();
      winning = 0;
      losing = 0;
    }
    runs.maxWinStreak = Math.max(runs.maxWinStreak, winning);
    runs.maxLossStreak = Math.max(runs.maxLossStreak, losing);
  }
  runs.currentStreak = winning > 0 ? winning : losing > 0 ? -losing : 0;
  close();
  return runs;
}

/** Deepest fall of the running result below its running peak; the peak starts at 0. */
function maxDrawdownOf(ordered: readonly StatRow[]): number {
  let sum = 0;
  let peak = 0;
  let deepest = 0;
  for (const row of ordered) {
    sum += row.netPnl;
    if (sum > peak) peak = sum;
    if (sum - peak < deepest) deepest = sum - peak;
  }
  return roundCents(deepest);
}

export function computeKpis(rows: readonly StatRow[]): Kpis {
  const ordered = inTimeOrder(rows);
  let net = 0;
  let wins = 0;
  let losses = 0;
  let winSum = 0;
  let lossSum = 0;
  let largestWin = 0;
  let largestLoss = 0;
  let holdSum = 0;
  let held = 0;
  for (const row of ordered) {
    const pnl = row.netPnl;
    net += pnl;
    if (pnl > 0) {
      wins += 1;
      winSum += pnl;
      if (pnl > largestWin) largestWin = pnl;
    } else if (pnl < 0) {
      losses += 1;
      lossSum += pnl;
      if (pnl < largestLoss) largestLoss = pnl;
    }
    if (!row.adjustment) {
      holdSum += row.exitTime - row.entryTime;
      held += 1;
    }
  }

  const days = dailyResults(rows);
  const byNet = days.slice().sort((a, b) => a.net - b.net);
  const greenDays = days.filter((day) => day.net > 0).length;

  return {
    net: roundCents(net),
    trades: ordered.length,
    wins,
    losses,
    winRate: wins + losses > 0 ? wins / (wins + losses) : 0,
    avgWin: wins > 0 ? roundCents(winSum / wins) : 0,
    avgLoss: losses > 0 ? roundCents(lossSum / losses) : 0,
    profitFactor: losses > 0 ? roundCents(winSum / -lossSum) : null,
    expectancy: ordered.length > 0 ? roundCents((winSum + lossSum) / ordered.length) : 0,
    largestWin,
    largestLoss,
    ...runsOf(ordered),
    days: days.length,
    greenDays,
    dayWinRate: days.length > 0 ? greenDays / days.length : 0,
    bestDay: byNet.at(-1) ?? null,
    worstDay: byNet[0] ?? null,
    maxDrawdown: maxDrawdownOf(ordered),
    avgHoldMs: held > 0 ? holdSum / held : 0,
  };
}
