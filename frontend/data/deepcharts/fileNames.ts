import { isCalendarDay } from '../rules/dates';

const FILLS_NAME = /^(.+?)_(.+)_(\d{4}-\d{2}-\d{2})\.fills$/i;
const PERF_NAME = /^(.+?)_(.+)\.perf3$/i;

export interface FillsName {
  connection: string;
  accountName: string;
  /** "YYYY-MM-DD", a real calendar day. */
  day: string;
  account: string;
}

/** The key that names an account everywhere: "connection/account" in lower case. */
export function accountKey(connection: string, accountName: string): string {
  return `${connection}/${accountName}`.toLowerCase();
}

/** Splits "Connection_Account_YYYY-MM-DD.fills"; the account part may hold underscores. A name whose day is no
 *  calendar day ("2025-13-45", "2025-02-30") is not an execution file: that day would reach every date helper. */
export function parseFillsName(fileName: string): FillsName | null {
  const m = FILLS_NAME.exec(fileName);
  if (!m) return null;
  const [, connection = '', accountName = '', day = ''] = m;
  if (!isCalendarDay(day)) return null;
  return { connection, accountName, day, account: accountKey(connection, accountName) };
}

/** The account key of "Connection_Account.perf3". */
export function parsePerfName(fileName: string): string | null {
  const m = PERF_NAME.exec(fileName);
  if (!m) return null;
  const [, connection = '', accountName = ''] = m;
  return accountKey(connection, accountName);
}

/** "MNQ-202503-CME" -> "MNQ": the text before the first "-", upper-cased. */
export function symbolRoot(symbol: string): string {
  const dash = symbol.indexOf('-');
  return (dash < 0 ? symbol : symbol.slice(0, dash)).toUpperCase();
}
