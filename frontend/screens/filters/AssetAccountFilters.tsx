import { Group } from '@mantine/core';
import { useMemo, type ReactNode } from 'react';
import { useTavlo } from '../../data/tavlo';
import { FilterSelect } from '../../widgets/FilterSelect';
import { accountOptions } from '../trades/tradeRows';
import { AssetFilter } from './AssetFilter';

/** A chosen list and the function that replaces it, as a stored preference hands them out. */
type Choice = readonly [string[], (next: string[]) => void];

export interface AssetAccountFiltersProps {
  assets: Choice;
  accounts: Choice;
  accountsWidth: number;
  /** Further filters, placed before the two. */
  children?: ReactNode;
}

/** The asset and account choices of the pages that list trades or days; hidden and merged accounts are not offered. */
export function AssetAccountFilters({ assets, accounts, accountsWidth, children }: AssetAccountFiltersProps) {
  const { accounts: listed } = useTavlo();
  const accountChoices = useMemo(() => accountOptions(listed), [listed]);
  return (
    <Group gap="sm">
      {children}
      <AssetFilter value={assets[0]} onChange={assets[1]} />
      <FilterSelect
        data={accountChoices}
        value={accounts[0]}
        onChange={accounts[1]}
        placeholder="Todas las cuentas"
        w={accountsWidth}
      />
    </Group>
  );
}
