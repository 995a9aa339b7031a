import type { ScanRecords } from '../deepcharts/assembly';
import type { Excursion, Fill } from '../deepcharts/types';

/** The records of one account's files. Trades never join records of two accounts, so each account is built alone. */
export interface AccountRecords {
  fills: Fill[];
  excursions: Excursion[];
  /** "account|day" of the account's execution files. */
  covered: string[];
}

export const accountOfDay = (accountDay: string) => accountDay.slice(0, accountDay.lastIndexOf('|'));

/** Splits the records by account: accounts in order of their first fill, then of their first history record,
 *  then of their first covered day. */
export function recordsByAccount(scan: ScanRecords): Map<string, AccountRecords> {
  const accounts = new Map<string, AccountRecords>();
  const recordsOf = (account: string) => {
    let records = accounts.get(account);
    if (!records) accounts.set(account, (records = { fills: [], excursions: [], covered: [] }));
    return records;
  };
  for (const fill of scan.fills) recordsOf(fill.account).fills.push(fill);
  for (const excursion of scan.excursions) recordsOf(excursion.account).excursions.push(excursion);
  for (const accountDay of scan.covered) recordsOf(accountOfDay(accountDay)).covered.push(accountDay);
  return accounts;
}
