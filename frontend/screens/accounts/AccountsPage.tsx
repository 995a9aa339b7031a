import { Stack, Title } from '@mantine/core';
import { useMemo } from 'react';
import type { AccountRow } from '../../data/db/accounts';
import { prefNames } from '../../data/db/keys';
import { usePref } from '../../data/db/prefStore';
import { useTavlo, type Account } from '../../data/tavlo';
import { rowOf } from '../../data/tavlo/accountList';
import { AccountsTable } from './AccountsTable';
import { DeepChartsCard } from './DeepChartsCard';
import { FolderHelp, HistoryWarning } from './FolderNotes';
import { MergeSuggestions } from './MergeSuggestions';
import { RemovedAccounts } from './RemovedAccounts';
import { dismissedMergeText, suggestMerges } from './suggestMerges';

const REMOVED = 2;

/** The view "Cuentas": the DeepCharts folder and the accounts its files reveal. */
export function AccountsPage() {
  const { folder, lastSync, history, accounts, accountLabel, connectFolder, disconnectFolder, updateAccount } =
    useTavlo();
  const [dismissed, setDismissed] = usePref(prefNames.dismissedMerges);

  const listed = useMemo(() => accounts.filter((account) => account.hidden !== REMOVED), [accounts]);
  const removed = useMemo(() => accounts.filter((account) => account.hidden === REMOVED), [accounts]);
  const suggestions = useMemo(() => suggestMerges(listed, dismissed), [listed, dismissed]);
  const byKey = useMemo(() => new Map(accounts.map((account) => [account.key, account])), [accounts]);

  // The provider changes its rows only after a write succeeds, so a failed one leaves the page as it was.
  const update = (account: Account, change: Partial<AccountRow>) => {
    updateAccount({ ...rowOf(account), ...change }).catch((error: unknown) =>
      console.error('account not saved', account.key, error),
    );
  };

  return (
    <Stack gap="md">
      <Title order={2}>Cuentas</Title>
      <DeepChartsCard
        folder={folder}
        lastSync={lastSync}
        onConnect={() => void connectFolder().catch((error: unknown) => console.error('DeepCharts folder', error))}
        onDisconnect={() =>
          void disconnectFolder().catch((error: unknown) => console.error('DeepCharts folder', error))
        }
      />
      {folder ? <HistoryWarning history={history} /> : <FolderHelp />}
      <MergeSuggestions
        suggestions={suggestions}
        accountLabel={accountLabel}
        onMerge={({ from, into }) => {
          const account = byKey.get(from);
          if (account) update(account, { merged_into: into });
        }}
        onDismiss={(suggestion) => setDismissed((texts) => [...texts, dismissedMergeText(suggestion)])}
      />
      {accounts.length > 0 && <AccountsTable accounts={listed} onUpdate={update} />}
      <RemovedAccounts accounts={removed} onRecover={(account) => update(account, { hidden: 0 })} />
    </Stack>
  );
}
