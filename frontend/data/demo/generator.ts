import type { Excursion, Fill } from '../deepcharts/types';
import { demoAccounts, phaseAt, type DemoPhaseName } from './accounts';
import { addDays, contractCode, newYorkToUtc, weekdaysBetween } from './calendar';
import { demoRecords } from './records';
import type { NewsEvent } from '../news/types';
import { demoNews } from './news';
import { draws, quarter, seededRandom } from './random';

export type DemoRoot = 'MNQ' | 'MES';
export type DemoMistake = 'stop' | 'overtrade' | 'fomo';

export interface DemoTrade {
  day: string;
  /** The day's index among the history's weekdays. */
  index: number;
  phase: DemoPhaseName;
  root: DemoRoot;
  symbol: string;
  side: 'long' | 'short';
  entryTime: number;
  exitTime: number;
  entryPrice: number;
  /** Result per contract in points, positive for a winner. */
  points: number;
  /** Planned risk in points. */
  stop: number;
  /** Index into `demoSetups`. */
  setup: number;
  /** Entered before 10:00 New York time. */
  opening: boolean;
  news: boolean;
  mistake: DemoMistake | null;
  rating: number;
  /** Account key and contracts of every account taking the trade, in the order of `demoAccounts`. */
  fills: Array<{ account: string; contracts: number }>;
}

export interface DemoData {
  days: string[];
  trades: DemoTrade[];
  fills: Fill[];
  excursions: Excursion[];
  /** Account key + "|" + day of every account-day with executions. */
  covered: Set<string>;
  news: NewsEvent[];
}

const MAIN_SEED = 20261211;
const CONTRACTS_SEED = 77;
const HISTORY_DAYS = 150;
const COMMISSION = 1.04;
const POINT_VALUE: Record<DemoRoot, number> = { MNQ: 2, MES: 5 };
const FIRST_MINUTE = 571; // 9:31 New York
const LAST_ENTRY_MINUTE = 900; // no entry from 15:00 on
const OPENING_END_MINUTE = 600; // 10:00
const FOMO_END_MINUTE = 580; // 9:40: only a rushed first entry counts as fomo
const MINUTE_MS = 60_000;

/** About five months of invented trading on the demo accounts, ending the day before `anchor`. Pure. */
export function generateDemo(anchor: string): DemoData {
  const r = draws(seededRandom(MAIN_SEED));
  const q = seededRandom(CONTRACTS_SEED);

  const last = addDays(anchor, -1);
  const days = weekdaysBetween(addDays(last, -HISTORY_DAYS), last);
  const news = demoNews(addDays(last, -HISTORY_DAYS), addDays(anchor, -7));
  const newsDays = new Set(news.map((row) => row.id.slice(5, 15)));

  const result = demoAccounts.map(() => 0);
  const peak = demoAccounts.map(() => 0);
  const level: Record<DemoRoot, number> = { MNQ: 20_800, MES: 6_050 };
  const trades: DemoTrade[] = [];

  days.forEach((day, t) => {
    level.MNQ = level.MNQ * (1 + r.uniform(-0.011, 0.0135));
    level.MES = level.MES * (1 + r.uniform(-0.008, 0.0095));

    const phase = phaseAt(t / days.length);
    if (r.next() > phase.tradedDayProbability) return;

    const isNews = newsDays.has(day);
    const slump = phase.name === 'slump';
    const root: DemoRoot = r.next() < 0.1 ? 'MES' : 'MNQ';
    const count = r.integer(phase.trades.lowest, phase.trades.highest) + (slump && isNews ? 2 : 0);
    let minute = FIRST_MINUTE + r.integer(0, 12);

    for (let i = 0; i < count && minute < LAST_ENTRY_MINUTE; i++) {
      const price = level[root] * (1 + r.uniform(-0.004, 0.004));
      const stop = root === 'MNQ' ? quarter(r.uniform(14, 30) * (isNews ? 1.4 : 1)) : quarter(r.uniform(4, 8));
      const newsShift = isNews ? (slump ? -0.08 : 0.04) : 0;
      const win = r.next() < phase.winProbability + newsShift;

      let mistake: DemoMistake | null = null;
      let points: number;
      if (win) {
        points = quarter(stop * phase.rewardRisk * r.uniform(0.6, 1.4));
      } else {
        points = -quarter(stop * r.uniform(0.75, 1));
        if (slump || (phase.name === 'recovery' && r.next() < 0.3)) {
          const e = r.next();
          if (e < 0.35) {
            mistake = 'stop';
            points = -quarter(stop * r.uniform(1.6, 2.4));
          } else if (e < 0.6 && i >= 2) mistake = 'overtrade';
          else if (e < 0.8 && i === 0 && minute < FOMO_END_MINUTE) mistake = 'fomo';
        }
      }

      const duration = r.integer(2, 26) * MINUTE_MS + r.integer(0, 59) * 1_000;
      const entryTime = newYorkToUtc(day, Math.floor(minute / 60), minute % 60) + r.integer(0, 59) * 1_000;

      const takers = demoAccounts.flatMap((account, n) => {
        if (account.firstDay > t || (account.kind === 'evaluation' && slump)) return [];
        const { lowest, highest } = account.contracts;
        const mnqContracts = lowest + Math.floor(q() * (highest - lowest + 1));
        // MES trades are sized at half the MNQ count.
        const contracts = Math.max(1, Math.round(mnqContracts / (root === 'MES' ? 2 : 1)));
        return [{ n, account, contracts }];
      });

      const pnl = (contracts: number) => (points * POINT_VALUE[root] - COMMISSION) * contracts;
      // The simulated trader skips a loss that would break an account's guard, and stops for the day.
      const breaksGuard = ({ n, account, contracts }: (typeof takers)[number]) =>
        result[n]! + pnl(contracts) < peak[n]! - account.lossGuard * (peak[n]! > account.size * 0.035 ? 2.2 : 1);
      if (!win && takers.some(breaksGuard)) return;
      for (const { n, contracts } of takers) {
        const after = result[n]! + pnl(contracts);
        result[n] = after;
        peak[n] = Math.max(peak[n]!, after);
      }

      const side = r.next() < 0.55 ? 'long' : 'short';
      const setup = r.integer(0, 3);
      const rating = Math.min(5, Math.max(1, Math.round((win ? 4 : 3) - (mistake ? 2 : 0) + r.uniform(-1, 1))));
      trades.push({
        day,
        index: t,
        phase: phase.name,
        root,
        symbol: contractCode(root, day),
        side,
        entryTime,
        exitTime: entryTime + duration,
        entryPrice: quarter(price),
        points,
        stop,
        setup,
        opening: minute < OPENING_END_MINUTE,
        news: isNews,
        mistake,
        rating,
        fills: takers.map(({ account, contracts }) => ({ account: account.key, contracts })),
      });

      minute = minute + r.integer(12, 45) + Math.round(duration / MINUTE_MS);
    }
  });

  return { days, trades, ...demoRecords(trades), news };
}
