// Browser-test page, bundled by cards.browser.test.ts only (never part of the app's build): every share card at full
// size, built from a month of trades the way the screens build them, and the capture exposed to the test.
import { createRoot } from 'react-dom/client';
import type { Trade } from '../../data/deepcharts/types';
import { computeKpis, dailyResults } from '../../data/stats/kpis';
import { statRows } from '../../data/stats/results';
import { amountFormatter } from '../dashboard/amountUnit';
import { monthCardData, periodCardData } from '../dashboard/periodCard';
import { trade } from '../../testing/fixtures/summary';
import { summaryTiles } from '../dashboard/summaryTiles';
import { alphaVsAsset, excursionSummary } from '../dashboard/summaryTrades';
import { trendSnapshots } from '../dashboard/trendSnapshots';
import { trendSpecs } from '../dashboard/trendSpecs';
import { AccountCard } from './AccountCard';
import { captureCard } from './captureCard';
import type { AccountCardData, AmountFormat, DayCardData, TradeCardData } from './cardTypes';
import { DayCard } from './DayCard';
import { PeriodCard } from './PeriodCard';
import { TradeCard } from './TradeCard';

function picture(hue: number): string {
  const canvas = document.createElement('canvas');
  canvas.width = 640;
  canvas.height = 400;
  const context = canvas.getContext('2d')!;
  const gradient = context.createLinearGradient(0, 0, 640, 400);
  gradient.addColorStop(0, `hsl(${hue}, 60%, 30%)`);
  gradient.addColorStop(1, `hsl(${hue + 60}, 60%, 15%)`);
  context.fillStyle = gradient;
  context.fillRect(0, 0, 640, 400);
  context.strokeStyle = '#ffffff';
  context.lineWidth = 6;
  context.strokeRect(3, 3, 634, 394);
  return canvas.toDataURL('image/png');
}

// March 2025 starts on a Saturday and has six calendar rows: the tallest month card.
const results = [
  420, -180, 1250.5, -1234.5, 310, 0, 95, -60, 880, -420, 150, 230, -75, 510, -990, 640, 45, -15, 720, 305,
];
const trades: Trade[] = results.map((net, index) => {
  const day = `2025-03-${String(3 + index + Math.floor(index / 5) * 2).padStart(2, '0')}`;
  return trade({
    day,
    netPnl: net,
    entryTime: Date.parse(`${day}T14:30:00Z`),
    mae: 4 + (index % 5),
    mfe: 6 + (index % 7),
    maeUsd: 8,
    mfeUsd: 12,
  });
});
const rows = statRows(trades, new Map(), false);
const kpis = computeKpis(rows);
const days = dailyResults(rows);
const fmt = amountFormatter('usd', 50_000, null);
const excursion = excursionSummary(trades);
const tiles = summaryTiles({
  kpis,
  excursion,
  root: 'MNQ',
  alpha: alphaVsAsset(trades, 'MNQ', kpis.net, 50_000),
  rating: { mean: 3.6, rated: 12 },
  fmt,
});
const snapshots = trendSnapshots({
  trades,
  mistakes: new Map(),
  perfect: false,
  root: 'MNQ',
  summedSize: 50_000,
  ratingOf: () => 4,
});
const specs = trendSpecs(snapshots.days, snapshots.snapshots, kpis, fmt);
const today = new Date(2025, 2, 31);
const period = (view: 'value' | 'trend') =>
  periodCardData({
    period: 'month',
    range: [null, null],
    kpis,
    days,
    hypothetical: false,
    view,
    tiles,
    specs,
    excursion,
    today,
  });
const month = { ...monthCardData(new Date(2025, 2, 1), trades, new Map(), false), hypothetical: true };

const day: DayCardData = {
  title: 'lunes 3 de marzo',
  net: -1234.5,
  trades: 8,
  winRate: 0.375,
  best: 1250.5,
  hypothetical: true,
  images: [picture(200), picture(20)],
  tags: [
    { name: 'FOMO', color: '#fa5252' },
    { name: 'Ruptura', color: '#228be6' },
    { name: 'ATR 35', color: '#40c057' },
  ],
  list: Array.from({ length: 8 }, (_, i) => ({
    time: `09:${String(30 + i * 3).padStart(2, '0')}`,
    symbol: i % 3 === 0 ? 'MES' : 'MNQ',
    side: i % 2 === 0 ? 'long' : 'short',
    net: results[i]!,
  })),
};

const tradeCard: TradeCardData = {
  title: 'MNQ · Short',
  when: 'lunes 3 de marzo · 14:32',
  net: 1250.5,
  side: 'short',
  qty: 3,
  points: 20.84,
  duration: '1 h 5 min',
  mfe: 31.25,
  mae: null,
  image: picture(260),
  tags: [{ name: 'Ruptura', color: '#228be6' }],
};

const account: AccountCardData = {
  name: 'Evaluación 50K',
  badges: ['Evaluación', 'Trailing EOD', 'modo perfecto'],
  balance: 51_000,
  pnl: 1000,
  bar: { pct: 60, left: 'Umbral $48.000,00', right: 'Objetivo $53.000,00', color: 'up' },
  rows: [
    { label: 'Hasta el drawdown', value: '$3000,00', money: true },
    { label: 'Hasta el objetivo', value: '$2000,00', money: true },
    { label: 'Payout 1', value: '60 %', money: false },
    { label: 'Cobrado', value: '$1500,00', money: true, tone: 'up' },
  ],
  history: [50_000, 50_420, 50_240, 51_490, 50_256, 50_566, 51_000],
};

const usd: AmountFormat = { mode: 'usd', size: 50_000 };
const pct: AmountFormat = { mode: 'pct', size: 50_000 };
const hidden: AmountFormat = { mode: 'hidden', size: null };

const cards = {
  day: <DayCard data={day} format={usd} />,
  'day-hidden': <DayCard data={day} format={hidden} />,
  trade: <TradeCard data={tradeCard} format={pct} />,
  period: <PeriodCard data={period('value')} format={usd} />,
  'period-trend': <PeriodCard data={period('trend')} format={usd} />,
  month: <PeriodCard data={month} format={usd} />,
  'month-hidden': <PeriodCard data={month} format={hidden} />,
  account: <AccountCard data={account} format={usd} />,
  'account-hidden': <AccountCard data={account} format={hidden} />,
};

declare global {
  interface Window {
    capturePng: (name: string) => Promise<number[]>;
  }
}

window.capturePng = async (name) => {
  const card = document.querySelector<HTMLElement>(`[data-testid="${name}"] [data-share-card]`);
  return [...new Uint8Array(await (await captureCard(card)).arrayBuffer())];
};

createRoot(document.getElementById('root')!).render(
  <div style={{ background: '#000' }}>
    {Object.entries(cards).map(([name, card]) => (
      <div key={name} data-testid={name} style={{ width: 1080 }}>
        {card}
      </div>
    ))}
  </div>,
);
