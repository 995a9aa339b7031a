import type { AccountRow } from '../db/accounts';

/** "live/acc01" reads "ACC01 · live"; a key without a second part is its own label. */
export function defaultAccountLabel(key: string): string {
  const [connection, account] = key.split('/');
  return account ? `${account.toUpperCase()} · ${connection}` : key;
}

/** The labeller of a set of rows: the row's display name when it is a non-empty text, else the default label. */
export function accountLabeller(rows: readonly AccountRow[]): (key: string) => string {
  const names = new Map<string, string>();
  for (const row of rows) if (row.display_name) names.set(row.key, row.display_name);
  return (key) => names.get(key) ?? defaultAccountLabel(key);
}
