// Stand-in until data/db/accounts.ts lands (that module wins over this file); delete this file then.
export interface AccountRow {
  key: string;
  display_name: string | null;
  kind: string | null;
  size: number | null;
  commission_rt: number | null;
  merged_into: string | null;
  hidden: 0 | 1 | 2;
  rules: string | null;
}
