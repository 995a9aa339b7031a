import { Group } from '@mantine/core';
import { useMemo, type ReactNode } from 'react';
import { useTavlo } from '../../data/tavlo';
import { FilterSelect } from '../../widgets/FilterSelect';
import { accountOptions } from '../trades/tradeRows';
import { AssetFilter } from './AssetFilter';

export interface AssetAccountFiltersProps {
  assets: string[];
  onAssetsChange: (assets: string[]) => void;
  accounts: string[];
  onAccountsChange: (accounts: string[]) => void;
  accountsWidth: number;
  /** Further filters, placed before the two. */
  children?: ReactNode;
}

/** The asset and account choices of the pages that list trades or days; hidden and merged accounts are not offered. */
export function AssetAccountFilters(props: AssetAccountFiltersProps) {
  const { accounts: listed } = useTavlo();
  const accountChoices = useMemo(() => accountOptions(listed), [listed]);
  return (
    <Group gap="sm">
      {props.children}
      <AssetFilter value={props.assets} onChange={props.onAssetsChange} />
      <FilterSelect
        data={accountChoices}
        value={props.accounts}
        onChange={props.onAccountsChange}
        placeholder="Todas las cuentas"
        w={props.accountsWidth}
      />
    </Group>
  );
}
