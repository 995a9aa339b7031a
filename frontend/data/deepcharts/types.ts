/** Records read from DeepCharts files and the trades rebuilt from them. A missing value is `null`. */

export type Side = 'long' | 'short';

/** One execution of a `.fills` file, or the part of one that belongs to a trade. */
export interface Fill {
  connection: string;
  accountName: string;
  /** "YYYY-MM-DD" from the file name. */
  day: string;
  /** Account key of `connection` and `accountName`. */
  account: string;
  symbol: string;
  root: string;
  /** Epoch milliseconds (UTC). */
  time: number;
  price: number;
  /** Signed contracts: positive buys, negative sells; never 0. */
  qty: number;
}

/** One closed-trade record of a `.perf3` history file. */
export interface Excursion {
  account: string;
  symbol: string;
  /** `null` when both excursions are 0 and the direction cannot be told. */
  side: Side | null;
  qty: number;
  entryTime: number;
  exitTime: number;
  entryPrice: number;
  exitPrice: number;
  /** Adverse excursion in points, 0 or more. */
  mae: number;
  /** Favourable excursion in points, 0 or more. */
  mfe: number;
}

/** Running state of one account and symbol while trades are built from fills. */
export interface Position {
  fills: Fill[];
  pos: number;
  maxQty: number;
  inQty: number;
  inValue: number;
  outQty: number;
  outValue: number;
}

/** A trade before the account settings (merges, removal, commission) are applied. */
export interface RawTrade {
  /**
   * Account key of the trade's file, "|", symbol, "|", entry time in ms; later trades that share those three get
   * "#2", "#3", ... Never changes once made.
   */
  id: string;
  account: string;
  symbol: string;
  root: string;
  side: Side;
  status: 'open' | 'closed';
  source: 'fills' | 'history';
  /** Trading day "YYYY-MM-DD". */
  day: string;
  entryTime: number;
  exitTime: number | null;
  qty: number;
  closedQty: number;
  entryPrice: number;
  exitPrice: number | null;
  /** Price units times contracts, signed by side, 6 decimals. */
  points: number;
  /** US dollars; `null` when the root has no point value. */
  grossPnl: number | null;
  fills: Fill[];
}

/** The assembled trade that every screen reads. `account` is the key after following merges. */
export interface Trade extends RawTrade {
  sourceAccount: string;
  commission: number;
  netPnl: number | null;
  mae: number | null;
  mfe: number | null;
  maeUsd: number | null;
  mfeUsd: number | null;
}
