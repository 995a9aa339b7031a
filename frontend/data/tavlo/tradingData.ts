import type { AccountRow } from '../db/accounts';
import { assembleTrades } from '../deepcharts/assembly';
import type { Excursion, RawTrade, Trade } from '../deepcharts/types';
import { accountLabeller } from './accountLabel';
import { buildAccountList, type Account } from './accountList';

/** What the screens read, rebuilt on every change of the files or of the account rows. */
export interface TradingData {
  trades: Trade[];
  accounts: Account[];
  accountLabel: (key: string) => string;
}

export function rebuildTradingData(
  raw: readonly RawTrade[],
  excursions: readonly Excursion[],
  rows: readonly AccountRow[],
): TradingData {
  const accountLabel = accountLabeller(rows);
  return {
    trades: assembleTrades(raw, excursions, rows),
    accounts: buildAccountList(raw, rows, accountLabel),
    accountLabel,
  };
}
