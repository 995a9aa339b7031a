import { itemAt } from '../list/itemAt';
import { AccountSymbolMap } from './accountSymbolMap';
import type { Instrument } from './instruments';
import { direction, pointsAndGross } from './results';
import type { Fill, Position, RawTrade } from './types';

function freshPosition(): Position {
  return { fills: [], pos: 0, maxQty: 0, inQty: 0, inValue: 0, outQty: 0, outValue: 0 };
}

function tradeOf(position: Position, status: RawTrade['status'], extra?: readonly Instrument[]): RawTrade {
  const first = itemAt(position.fills, 0);
  const last = itemAt(position.fills, -1);
  const side = first.qty > 0 ? 'long' : 'short';
  const entryPrice = position.inValue / position.inQty;
  const exitPrice = position.outQty > 0 ? position.outValue / position.outQty : null;
  const rawPoints = exitPrice === null ? 0 : (exitPrice - entryPrice) * position.outQty * direction(side);
  const closed = status === 'closed';
  const { points, grossPnl } = pointsAndGross(rawPoints, first.root, extra);
  return {
    id: `${first.account}|${first.symbol}|${first.time}`,
    account: first.account,
    symbol: first.symbol,
    root: first.root,
    side,
    status,
    source: 'fills',
    day: closed ? last.day : first.day,
    entryTime: first.time,
    exitTime: closed ? last.time : null,
    qty: position.maxQty,
    closedQty: position.outQty,
    entryPrice,
    exitPrice,
    points,
    grossPnl,
    fills: position.fills,
  };
}

/** A whole fill goes in as it is (the watcher keeps the same object, so the trade holds no copy of it); only the
 *  part of a fill that goes through zero is a new record. */
function addPart(position: Position, fill: Fill, qty: number): void {
  if (qty === fill.qty) {
    position.fills.push(fill);
  } else {
    const { connection, accountName, day, account, symbol, root, time, price } = fill;
    position.fills.push({ connection, accountName, day, account, symbol, root, time, price, qty });
  }
  position.pos += qty;
}

/**
 * Follows a signed position per account and symbol through the fills in time order. A trade closes when
 * its position returns to zero; a fill that goes through zero closes one trade and opens the next.
 */
export function buildFillsTrades(fills: readonly Fill[], extra?: readonly Instrument[]): RawTrade[] {
  // Array sort is stable: fills of equal time keep the order of their files and lines. A quantity that is
  // not a finite non-zero number could never bring a position back to zero, so such a fill is left out.
  const ordered = fills.filter((f) => Number.isFinite(f.qty) && f.qty !== 0).sort((a, b) => a.time - b.time);
  // A slot holds the position under way; `slots` lists them in the order their account and symbol first appeared.
  const slotOf = new AccountSymbolMap<{ position: Position }>();
  const slots: { position: Position }[] = [];
  const newSlot = () => {
    const slot = { position: freshPosition() };
    slots.push(slot);
    return slot;
  };
  const trades: RawTrade[] = [];
  for (const fill of ordered) {
    const slot = slotOf.obtain(fill.account, fill.symbol, newSlot);
    let position = slot.position;
    let q = fill.qty;
    while (q !== 0) {
      if (position.pos === 0 || Math.sign(position.pos) === Math.sign(q)) {
        addPart(position, fill, q);
        position.inQty += Math.abs(q);
        position.inValue += Math.abs(q) * fill.price;
        position.maxQty = Math.max(position.maxQty, Math.abs(position.pos));
        q = 0;
      } else {
        const part = Math.sign(q) * Math.min(Math.abs(q), Math.abs(position.pos));
        addPart(position, fill, part);
        position.outQty += Math.abs(part);
        position.outValue += Math.abs(part) * fill.price;
        q -= part;
        if (position.pos === 0) {
          trades.push(tradeOf(position, 'closed', extra));
          position = slot.position = freshPosition();
        }
      }
    }
  }
  for (const { position } of slots) {
    if (position.fills.length > 0) trades.push(tradeOf(position, 'open', extra));
  }
  return trades.sort((a, b) => a.entryTime - b.entryTime);
}
