import { Chip, Group, Select } from '@mantine/core';
import { useNews } from '../../data/news/useNews';
import type { FilterOption } from '../../widgets/filterOptions';
import { FilterSelect } from '../../widgets/FilterSelect';
import { impactChoices, impactColors, impactLabels } from './impact';
import { ImpactDot } from './ImpactDot';

interface NewsFiltersProps {
  currencyOptions: string[];
  accountOptions: FilterOption[];
  account: string | null;
  onAccountChange(account: string | null): void;
}

/** Impact chips, currencies and the account whose days are compared with the news. */
export function NewsFilters({ currencyOptions, accountOptions, account, onAccountChange }: NewsFiltersProps) {
  const { impacts, setImpacts, currencies, setCurrencies } = useNews();
  return (
    <Group gap="sm" align="center">
      <Chip.Group multiple value={impacts} onChange={setImpacts}>
        <Group gap={6}>
          {impactChoices.map((impact) => (
            <Chip key={impact} value={impact} color={impactColors[impact]} variant="filled" size="sm">
              <Group gap={6} wrap="nowrap" component="span">
                <ImpactDot color={impactColors[impact]} ring />
                {impactLabels[impact]}
              </Group>
            </Chip>
          ))}
        </Group>
      </Chip.Group>
      <FilterSelect
        data={currencyOptions}
        value={currencies}
        onChange={setCurrencies}
        placeholder="Todas las divisas"
        w={180}
      />
      <Select
        data={accountOptions}
        value={account}
        onChange={onAccountChange}
        placeholder="Todas las cuentas"
        clearable
        w={240}
        aria-label="Cuenta"
      />
    </Group>
  );
}
