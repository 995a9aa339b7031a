import { getDb } from './db';

export type AccountKind = 'live' | 'funded' | 'evaluation' | 'sim' | 'backtest';

/** A row of `accounts`. */
export interface AccountRow {
  key: string;
  display_name: string | null;
  kind: AccountKind | null;
  size: number | null;
  commission_rt: number | null;
  merged_into: string | null;
  /** 0 visible, 1 hidden, 2 removed. */
  hidden: 0 | 1 | 2;
  /** The account's rules as JSON text, or null. */
  rules?: string | null;
}

export async function listAccounts(): Promise<AccountRow[]> {
  return (await getDb()).select<AccountRow>('SELECT * FROM accounts');
}

/** Writes the whole row; a caller changing one field passes the full row. */
export async function upsertAccount(row: AccountRow): Promise<void> {
  await (await getDb()).execute(
    `INSERT INTO accounts (key, display_name, kind, size, commission_rt, merged_into, hidden, rules)
     VALUES ($1, $2, $3, $4, $5, $6, $7, $8)
     ON CONFLICT(key) DO UPDATE SET display_name = excluded.display_name, kind = excluded.kind, size = excluded.size,
       commission_rt = excluded.commission_rt, merged_into = excluded.merged_into, hidden = excluded.hidden,
       rules = excluded.rules`,
    [row.key, row.display_name, row.kind, row.size, row.commission_rt, row.merged_into, row.hidden, row.rules ?? null],
  );
}
