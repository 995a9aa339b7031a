import { createHash } from 'node:crypto';
import { describe, expect, it } from 'vitest';
import { demoAccounts } from './accounts';
import { addDays, weekday } from './calendar';
import { generateDemo, type DemoData } from './generator';
import { quarter, seededRandom } from './random';

// Sorted keys and the covered set as a sorted list, so the digest depends on the data alone.
function canonical(value: unknown): unknown {
  if (value instanceof Set) return [...value].sort();
  if (Array.isArray(value)) return value.map(canonical);
  if (value !== null && typeof value === 'object') {
    return Object.fromEntries(
      Object.keys(value)
        .sort()
        .map((k) => [k, canonical((value as Record<string, unknown>)[k])]),
    );
  }
  return value;
}

const digest = (data: DemoData) =>
  createHash('sha256')
    .update(JSON.stringify(canonical(data)))
    .digest('hex');

const newYorkClock = new Intl.DateTimeFormat('en-US', {
  timeZone: 'America/New_York',
  hour: '2-digit',
  minute: '2-digit',
  hourCycle: 'h23',
});
const minuteOfDayInNewYork = (ms: number) => {
  const parts = newYorkClock.formatToParts(ms);
  const get = (type: string) => Number(parts.find((p) => p.type === type)!.value);
  return get('hour') * 60 + get('minute');
};

const GOLDEN: Array<[anchor: string, sha256: string]> = [
  ['2026-03-15', 'e61fc5663b3862dc69d84ce2de6c18905de28874aeb0f42890028b9cb977c919'],
  ['2025-07-01', 'c87316e139bc5b2938b6073ea3057459e20f9f22afb05d2e80c94fd6d2272df3'],
];

describe('generateDemo', () => {
  it.each(GOLDEN)('anchored on %s keeps its golden digest', (anchor, sha256) => {
    expect(digest(generateDemo(anchor))).toBe(sha256);
  });

  it('gives the same data on every call and in every local time zone', () => {
    const first = digest(generateDemo('2026-03-15'));
    const savedTz = process.env.TZ;
    try {
      process.env.TZ = 'Pacific/Auckland';
      expect(new Date(Date.UTC(2026, 0, 1)).getHours()).toBe(13);
      expect(digest(generateDemo('2026-03-15'))).toBe(first);
    } finally {
      process.env.TZ = savedTz;
    }
    expect(digest(generateDemo('2026-03-15'))).toBe(first);
  });

  it('draws the first trade of the history in the documented order', () => {
    // Replays 2026-03-15's first weekday (2025-10-15: good phase, a news day, traded) draw by draw.
    const R = seededRandom(20261211);
    const Q = seededRandom(77);
    const mnq = 20800 * (1 + (-0.011 + R() * (0.0135 - -0.011)));
    R(); // MES level
    expect(R()).toBeLessThanOrEqual(0.84);
    expect(R()).toBeGreaterThanOrEqual(0.1); // MNQ
    R(); // trade count
    const minute = 571 + Math.floor(R() * 13);
    const price = mnq * (1 + (-0.004 + R() * 0.008));
    const stop = quarter((14 + R() * 16) * 1.4);
    expect(R()).toBeGreaterThanOrEqual(0.56 + 0.04); // a loser
    const points = -quarter(stop * (0.75 + R() * 0.25));
    const duration = Math.floor(2 + R() * 25) * 60_000 + Math.floor(R() * 60) * 1_000;
    const entryTime = Date.UTC(2025, 9, 15, 4 + Math.floor(minute / 60), minute % 60) + Math.floor(R() * 60) * 1_000;
    const contracts = 2 + Math.floor(Q() * 3);
    const side = R() < 0.55 ? 'long' : 'short';
    const setup = Math.floor(R() * 4);
    const rating = Math.min(5, Math.max(1, Math.round(3 + (-1 + R() * 2))));

    const { trades, fills, excursions } = generateDemo('2026-03-15');
    expect(trades[0]).toEqual({
      day: '2025-10-15',
      index: 0,
      phase: 'good',
      root: 'MNQ',
      symbol: 'MNQ-202512-CME',
      side,
      entryTime,
      exitTime: entryTime + duration,
      entryPrice: quarter(price),
      points,
      stop,
      setup,
      opening: minute < 600,
      news: true,
      mistake: null,
      rating,
      fills: [{ account: 'demo/pa-100k-01', contracts }],
    });
    const d = side === 'long' ? 1 : -1;
    const exit = quarter(price) + d * points;
    expect(fills.slice(0, 2).map((f) => [f.time, f.price, f.qty])).toEqual([
      [entryTime, quarter(price), d * contracts],
      [entryTime + duration, exit, -d * contracts],
    ]);
    expect(fills[0]).toMatchObject({
      connection: 'Demo',
      accountName: 'PA-100K-01',
      account: 'demo/pa-100k-01',
      root: 'MNQ',
    });
    expect(excursions[0]).toMatchObject({
      qty: contracts,
      exitPrice: exit,
      mae: quarter(-points + (entryTime % 5) / 2),
      mfe: quarter(-points * ((entryTime % 9) / 12)),
    });
  });

  describe.each(['2026-03-15', '2025-07-01'])('anchored on %s', (anchor) => {
    const data = generateDemo(anchor);
    const { days, trades, fills, excursions, covered, news } = data;

    it('covers the weekdays of the 151 days before the anchor', () => {
      expect(days.length).toBeGreaterThanOrEqual(107);
      expect(days.length).toBeLessThanOrEqual(109);
      expect(days[0]! >= addDays(anchor, -151) && days[0]! <= addDays(anchor, -149)).toBe(true);
      expect(days.at(-1)! < anchor && days.at(-1)! >= addDays(anchor, -3)).toBe(true);
      days.forEach((day, i) => {
        expect([1, 2, 3, 4, 5]).toContain(weekday(day));
        if (i > 0) expect([addDays(days[i - 1]!, 1), addDays(days[i - 1]!, 3)]).toContain(day);
      });
    });

    it('enters every trade on a weekday of the period between 9:31 and 15:00 New York time', () => {
      trades.forEach((trade, i) => {
        expect(days[trade.index]).toBe(trade.day);
        if (i > 0) expect(trade.entryTime).toBeGreaterThan(trades[i - 1]!.entryTime);
        const minute = minuteOfDayInNewYork(trade.entryTime);
        expect(minute).toBeGreaterThanOrEqual(571);
        expect(minute).toBeLessThan(900);
        expect(trade.opening).toBe(minute < 600);
        expect(trade.symbol.startsWith(`${trade.root}-`)).toBe(true);
      });
    });

    it('lets each account trade from its first weekday on, the evaluation account never in the slump', () => {
      for (const trade of trades) {
        const expected = demoAccounts
          .filter((a) => a.firstDay <= trade.index && !(a.kind === 'evaluation' && trade.phase === 'slump'))
          .map((a) => a.key);
        expect(trade.fills.map((f) => f.account)).toEqual(expected);
        for (const { account, contracts } of trade.fills) {
          const { lowest, highest } = demoAccounts.find((a) => a.key === account)!.contracts;
          const [min, max] =
            trade.root === 'MNQ' ? [lowest, highest] : [Math.max(1, Math.round(lowest / 2)), Math.round(highest / 2)];
          expect(contracts).toBeGreaterThanOrEqual(min);
          expect(contracts).toBeLessThanOrEqual(max);
        }
      }
      const firstIndex = (key: string) => trades.find((t) => t.fills.some((f) => f.account === key))!.index;
      expect(demoAccounts.map((a) => firstIndex(a.key) >= a.firstDay)).toEqual([true, true, true]);
      expect(firstIndex('demo/pa-50k-02')).toBeLessThan(65);
    });

    it('never takes a loss that would sink an account below its guard', () => {
      const pointValue = { MNQ: 2, MES: 5 };
      for (const account of demoAccounts) {
        let result = 0;
        let peak = 0;
        for (const trade of trades) {
          const leg = trade.fills.find((f) => f.account === account.key);
          if (!leg) continue;
          result += (trade.points * pointValue[trade.root] - 1.04) * leg.contracts;
          if (trade.points < 0) {
            expect(result).toBeGreaterThanOrEqual(peak - account.lossGuard * (peak > account.size * 0.035 ? 2.2 : 1));
          }
          peak = Math.max(peak, result);
        }
      }
    });

    it('marks mistakes only on losers of the slump and the recovery, each where it can happen', () => {
      const byDay = new Map<string, number>();
      for (const trade of trades) {
        const i = byDay.get(trade.day) ?? 0;
        byDay.set(trade.day, i + 1);
        expect(Number.isInteger(trade.rating) && trade.rating >= 1 && trade.rating <= 5).toBe(true);
        if (trade.mistake === null) continue;
        expect(['slump', 'recovery']).toContain(trade.phase);
        expect(trade.points).toBeLessThan(0);
        if (trade.mistake === 'stop') expect(-trade.points).toBeGreaterThanOrEqual(quarter(trade.stop * 1.6));
        if (trade.mistake === 'overtrade') expect(i).toBeGreaterThanOrEqual(2);
        if (trade.mistake === 'fomo') expect(i === 0 && minuteOfDayInNewYork(trade.entryTime) < 580).toBe(true);
      }
    });

    it('flattens every position and records one history row per account and trade', () => {
      const legs = trades.flatMap((trade) =>
        trade.fills.map(({ account, contracts }) => ({ trade, account, contracts })),
      );
      expect(excursions).toHaveLength(legs.length);
      let next = 0;
      legs.forEach(({ trade, account, contracts }, k) => {
        const d = trade.side === 'long' ? 1 : -1;
        // The leg's entry, then its exits until the position is flat again.
        const own = [fills[next++]];
        let open = own[0]!.qty;
        while (open !== 0 && next < fills.length && own.length < 3) {
          own.push(fills[next++]);
          open += own.at(-1)!.qty;
        }
        expect(own.every((f) => f!.account === account && f!.day === trade.day && f!.symbol === trade.symbol)).toBe(
          true,
        );
        expect(own.reduce((sum, f) => sum + f!.qty, 0)).toBe(0);
        const closed = own.slice(1);
        const averageExit = closed.reduce((sum, f) => sum + f!.price * -f!.qty, 0) / (d * contracts);
        expect(Math.abs(averageExit - (trade.entryPrice + d * trade.points))).toBeLessThanOrEqual(0.25);
        expect(excursions[k]).toMatchObject({ account, symbol: trade.symbol, side: trade.side, qty: contracts });
        expect(excursions[k]!.mae).toBeGreaterThanOrEqual(0);
        expect(excursions[k]!.mfe).toBeGreaterThanOrEqual(0);
      });
      expect(next).toBe(fills.length);
      expect(covered).toEqual(new Set(fills.map((f) => `${f.account}|${f.day}`)));
    });

    it('dates the news from the first day to a week before the anchor and flags the trades of those days', () => {
      const newsDays = new Set(news.map((row) => row.id.slice(5, 15)));
      expect([...newsDays].every((day) => day >= days[0]! && day <= addDays(anchor, -7))).toBe(true);
      expect(new Set(news.map((row) => row.id)).size).toBe(news.length);
      for (const trade of trades) expect(trade.news).toBe(newsDays.has(trade.day));
    });
  });
});
