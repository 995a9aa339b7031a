// Accounts that share an account number under different DeepCharts connections: DeepCharts gives an account a new
// connection name when the user renames or re-creates the connection.

export interface MergeSuggestion {
  from: string;
  into: string;
}

/** What `suggestMerges` needs of an account. */
export interface MergeCandidate {
  key: string;
  merged_into: string | null;
  firstDay: string | null;
}

/** The account part of a key ("live/acc01" gives "acc01"). */
export function accountNameOf(key: string): string {
  const slash = key.indexOf('/');
  return slash < 0 ? key : key.slice(slash + 1);
}

/** The text stored when the user answers that `from` and `into` are different accounts. */
export function dismissedMergeText({ from, into }: MergeSuggestion): string {
  return `${from}>${into}`;
}

// Accounts without trades sort after every day.
const NO_TRADES = '9999';

export function suggestMerges(
  accounts: readonly MergeCandidate[],
  dismissed: readonly string[] = [],
): MergeSuggestion[] {
  const groups = new Map<string, MergeCandidate[]>();
  for (const account of accounts) {
    if (account.merged_into) continue;
    const name = accountNameOf(account.key);
    const group = groups.get(name);
    if (group) group.push(account);
    else groups.set(name, [account]);
  }
  const skipped = new Set(dismissed);
  const suggestions: MergeSuggestion[] = [];
  for (const group of groups.values()) {
    if (group.length < 2) continue;
    const [target, ...others] = group.toSorted((a, b) => {
      const dayA = a.firstDay ?? NO_TRADES;
      const dayB = b.firstDay ?? NO_TRADES;
      return dayA < dayB ? -1 : dayA > dayB ? 1 : 0;
    });
    if (!target) continue;
    for (const other of others) {
      const suggestion = { from: other.key, into: target.key };
      if (!skipped.has(dismissedMergeText(suggestion))) suggestions.push(suggestion);
    }
  }
  return suggestions;
}
