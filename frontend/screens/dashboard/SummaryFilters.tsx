import { Card, Group, SegmentedControl, Switch, Text, Tooltip } from '@mantine/core';
import { IconChartLine, IconNumbers } from '@tabler/icons-react';
import { setWithoutMistakes } from '../../data/stats/perfectMode';
import { useWithoutMistakes } from '../../data/stats/useWithoutMistakes';
import type { Account } from '../../data/tavlo';
import { AssetFilter } from '../filters/AssetFilter';
import { FilterSelect } from '../../widgets/FilterSelect';
import { HelpTip } from '../../widgets/HelpTip';
import { kpiViewHelp } from './kpiHelp';
import { PeriodPicker } from './PeriodPicker';
import type { SummaryPrefs } from './useSummaryPrefs';
import { TagFilter } from './TagFilter';
import { UnitControls } from './UnitControls';

const PERFECT_MODE_HELP =
  'Modo perfecto: recalcula todas las métricas como si no hubieras cometido los errores marcados en el journal, usando el resultado sin el error que indicaste para cada día.';

const VIEWS = [
  {
    value: 'value',
    label: (
      <Tooltip label="Cifras">
        <IconNumbers size={16} aria-label="Cifras" style={{ display: 'block' }} />
      </Tooltip>
    ),
  },
  {
    value: 'trend',
    label: (
      <Tooltip label="Evolución">
        <IconChartLine size={16} aria-label="Evolución" style={{ display: 'block' }} />
      </Tooltip>
    ),
  },
];

export interface SummaryFiltersProps {
  prefs: SummaryPrefs;
  visible: readonly Account[];
  hint: string | null;
}

/** The summary's filters, unit and view in one row that wraps when narrow, with the unit hint under it. */
export function SummaryFilters({ prefs, visible, hint }: SummaryFiltersProps) {
  const perfect = useWithoutMistakes();
  const accountData = visible.map((account) => ({ value: account.key, label: account.label }));
  return (
    <Card withBorder radius="md" padding="sm" data-testid="summary-filters">
      <Group gap="sm" justify="space-between">
        <Group gap="sm">
          <PeriodPicker period={prefs.period} range={prefs.range} onPeriod={prefs.setPeriod} onRange={prefs.setRange} />
          <FilterSelect
            data={accountData}
            value={prefs.accounts}
            onChange={prefs.setAccounts}
            placeholder="Cuentas"
            w={190}
            size="xs"
          />
          <AssetFilter value={prefs.assets} onChange={prefs.setAssets} w={130} />
          <TagFilter
            value={prefs.tags}
            onChange={prefs.setTags}
            mode={prefs.tagMode}
            onMode={prefs.setTagMode}
            w={150}
            size="xs"
          />
        </Group>
        <Group gap="sm">
          <UnitControls unit={prefs.unit} onUnit={prefs.setUnit} rValue={prefs.rValue} onRValue={prefs.setRValue} />
          <SegmentedControl
            size="xs"
            data={VIEWS}
            value={prefs.kpiView}
            onChange={(v) => prefs.setKpiView(v as 'value' | 'trend')}
          />
          <HelpTip text={kpiViewHelp} />
          <Tooltip label={PERFECT_MODE_HELP} w={300} multiline>
            <Switch
              color="orange"
              label="Modo perfecto"
              checked={perfect}
              onChange={(event) => setWithoutMistakes(event.currentTarget.checked)}
              styles={{ label: { whiteSpace: 'nowrap' } }}
            />
          </Tooltip>
        </Group>
      </Group>
      {hint && (
        <Text size="xs" c="orange" mt={4}>
          {hint}
        </Text>
      )}
    </Card>
  );
}
