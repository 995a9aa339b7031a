import { Table, Tooltip } from '@mantine/core';
import type { AccountRow } from '../../data/db/accounts';
import type { Account } from '../../data/tavlo';
import { AccountTableRow } from './AccountTableRow';

interface Props {
  /** The accounts of the table, removed ones left out. */
  accounts: Account[];
  onUpdate: (account: Account, change: Partial<AccountRow>) => void;
}

/** The accounts a row may merge into: the others of the table that are not merged themselves. */
function mergeTargetsOf(account: Account, accounts: Account[]): { value: string; label: string }[] {
  const targets = accounts
    .filter((other) => other.key !== account.key && other.merged_into === null)
    .map((other) => ({ value: other.key, label: other.label }));
  // Keep the current choice visible even when its account left the table or was merged since.
  const current = account.merged_into;
  if (current !== null && !targets.some((target) => target.value === current)) {
    targets.push({ value: current, label: accounts.find((other) => other.key === current)?.label ?? current });
  }
  return targets;
}

export function AccountsTable({ accounts, onUpdate }: Props) {
  return (
    <Table.ScrollContainer minWidth={1260}>
      {/* Titles and key lines stay on one line; the frame scrolls sideways instead. */}
      <Table verticalSpacing="sm" highlightOnHover style={{ whiteSpace: 'nowrap' }}>
        <Table.Thead>
          <Table.Tr>
            <Table.Th>Cuenta</Table.Th>
            <Table.Th>Tipo</Table.Th>
            <Table.Th>Tamaño ($)</Table.Th>
            <Table.Th>
              <Tooltip label="Comisión por contrato, ida y vuelta">
                <span>Comisión ($/contrato)</span>
              </Tooltip>
            </Table.Th>
            <Table.Th>Reglas</Table.Th>
            <Table.Th>Unir con</Table.Th>
            <Table.Th ta="right">Trades</Table.Th>
            <Table.Th>Visible</Table.Th>
          </Table.Tr>
        </Table.Thead>
        <Table.Tbody>
          {accounts.map((account) => (
            <AccountTableRow
              key={account.key}
              account={account}
              mergeTargets={mergeTargetsOf(account, accounts)}
              onUpdate={(change) => onUpdate(account, change)}
            />
          ))}
        </Table.Tbody>
      </Table>
    </Table.ScrollContainer>
  );
}
