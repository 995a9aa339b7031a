// A DeepCharts folder that looks like a busy trader's: several accounts on a few index futures, one execution file
// per account and weekday up to yesterday, wins and losses of varied size, some trades scaled out in two exits.
// Seeded, so every run reads the same trades.
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const MINUTE = 60_000;
const DAY = 86_400_000;
const ACCOUNTS = [
  { file: 'Rithmic_PA-APEX-0001', root: 'MNQ', price: 21000 },
  { file: 'Rithmic_PA-APEX-0002', root: 'MNQ', price: 21000 },
  { file: 'Rithmic_TOPX-50K-07', root: 'MES', price: 5900 },
  { file: 'Tradovate_EVAL-1234', root: 'NQ', price: 21000 },
  { file: 'Tradovate_LIVE-0042', root: 'ES', price: 5900 },
];

// mulberry32: small, fast and the same on every machine.
function random(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

/** The last `count` weekdays before today, oldest first, each as its UTC midnight. */
function weekdays(count) {
  const days = [];
  const today = new Date();
  let at = Date.UTC(today.getUTCFullYear(), today.getUTCMonth(), today.getUTCDate()) - DAY;
  while (days.length < count) {
    const weekday = new Date(at).getUTCDay();
    if (weekday !== 0 && weekday !== 6) days.unshift(at);
    at -= DAY;
  }
  return days;
}

const contract = (root, day) => {
  const date = new Date(day);
  // The quarterly contract of the day: March, June, September, December.
  const month = Math.min(12, Math.ceil((date.getUTCMonth() + 1) / 3) * 3);
  return `${root}-${date.getUTCFullYear()}${String(month).padStart(2, '0')}-CME`;
};

/** One day's round trips as ".fills" lines (symbol;epoch ms;marker;price;signed quantity) from the US open. */
function dayFills(account, day, trips, next) {
  const symbol = contract(account.root, day);
  let text = '';
  let at = day + 14 * 60 * MINUTE + 30 * MINUTE;
  const gap = Math.floor((6 * 60 * MINUTE) / trips);
  for (let i = 0; i < trips; i++) {
    account.price = Math.max(1000, Math.round((account.price + (next() - 0.5) * 40) * 4) / 4);
    const side = next() < 0.5 ? 1 : -1;
    const qty = 1 + Math.floor(next() * 3);
    const ticks = Math.round((next() < 0.55 ? 1 : -1) * (2 + next() * 40));
    const exit = account.price + side * ticks * 0.25;
    const entryAt = at + Math.floor(next() * gap * 0.3);
    const exitAt = entryAt + MINUTE + Math.floor(next() * gap * 0.5);
    text += `${symbol};${entryAt};x;${account.price};${side * qty}\n`;
    if (qty > 1 && next() < 0.3) {
      // Scaled out: one contract at the half-way price first, the rest at the exit.
      const half = Math.round(((account.price + exit) / 2) * 4) / 4;
      text += `${symbol};${exitAt - 30_000};x;${half};${-side}\n`;
      text += `${symbol};${exitAt};x;${exit};${-side * (qty - 1)}\n`;
    } else {
      text += `${symbol};${exitAt};x;${exit};${-side * qty}\n`;
    }
    at += gap;
  }
  return text;
}

/**
 * Writes "Deepchart" under `parent` with `trades` closed trades: every account trades every weekday up to
 * yesterday, `perDay` round trips a day. Returns the folder and the number of trades written.
 */
export function writeTradeFolder(parent, trades, perDay) {
  const root = join(parent, 'Deepchart');
  const fills = join(root, 'Hist Fills');
  mkdirSync(fills, { recursive: true });
  mkdirSync(join(root, 'Trading Account'));
  const days = weekdays(Math.ceil(trades / (perDay * ACCOUNTS.length)));
  const next = random(20261217);
  let written = 0;
  for (const base of ACCOUNTS) {
    const account = { ...base };
    for (const day of days) {
      const trips = Math.min(perDay, trades - written);
      if (trips <= 0) break;
      const name = `${account.file}_${new Date(day).toISOString().slice(0, 10)}.fills`;
      writeFileSync(join(fills, name), dayFills(account, day, trips, next));
      written += trips;
    }
  }
  return { root, trades: written };
}
