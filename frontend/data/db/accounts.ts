import { parseRules, stringifyRules } from '../rules/stored';
import type { AccountRules } from '../rules/types';
import { getDb } from './db';

export type AccountKind = 'live' | 'funded' | 'evaluation' | 'sim' | 'backtest';

/** A row of `accounts`, with its rules read into a record. */
export interface AccountRow {
  key: string;
  display_name: string | null;
  kind: AccountKind | null;
  size: number | null;
  commission_rt: number | null;
  merged_into: string | null;
  /** 0 visible, 1 hidden, 2 removed. */
  hidden: 0 | 1 | 2;
  /** Null when none are stored or the stored text cannot be read. */
  rules?: AccountRules | null;
}

/** The row as SQLite holds it: the rules as JSON text. */
type StoredRow = Omit<AccountRow, 'rules'> & { rules: string | null };

export async function listAccounts(): Promise<AccountRow[]> {
  const rows = await (await getDb()).select<StoredRow>('SELECT * FROM accounts');
  return rows.map((row) => ({ ...row, rules: parseRules(row.rules) }));
}

/**
 * Writes the whole row; a caller changing one field passes the full row. Rules text that cannot be read comes
 * back as no rules, so writing no rules over it keeps it: only a readable record is ever replaced by nothing.
 * (json_type fails on malformed text, hence the CASE that hands it only valid JSON.)
 */
export async function upsertAccount(row: AccountRow): Promise<void> {
  await (
    await getDb()
  ).execute(
    `INSERT INTO accounts (key, display_name, kind, size, commission_rt, merged_into, hidden, rules)
     VALUES ($1, $2, $3, $4, $5, $6, $7, $8)
     ON CONFLICT(key) DO UPDATE SET display_name = excluded.display_name, kind = excluded.kind, size = excluded.size,
       commission_rt = excluded.commission_rt, merged_into = excluded.merged_into, hidden = excluded.hidden,
       rules = CASE
         WHEN excluded.rules IS NULL
           AND json_type(CASE WHEN json_valid(accounts.rules) THEN accounts.rules END) IS NOT 'object'
         THEN accounts.rules ELSE excluded.rules END`,
    [
      row.key,
      row.display_name,
      row.kind,
      row.size,
      row.commission_rt,
      row.merged_into,
      row.hidden,
      row.rules ? stringifyRules(row.rules) : null,
    ],
  );
}
