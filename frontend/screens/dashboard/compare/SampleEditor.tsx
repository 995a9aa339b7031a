import {
  ActionIcon,
  Card,
  ColorPicker,
  Group,
  Input,
  Popover,
  SegmentedControl,
  Switch,
  TextInput,
  Tooltip,
  UnstyledButton,
} from '@mantine/core';
import { DatePickerInput } from '@mantine/dates';
import { IconCalendar, IconCopy, IconTrash } from '@tabler/icons-react';
import { useMemo } from 'react';
import { localDay } from '../../../data/format/localDay';
import { useTavlo } from '../../../data/tavlo';
import { FilterSelect } from '../../../widgets/FilterSelect';
import { keepPresent } from '../../../data/list/keepPresent';
import { useAssetRoots } from '../../filters/useAssetRoots';
import { periodOptions, type DayRange, type Period } from '../periods';
import { visibleAccountsOf } from '../summaryTrades';
import { TagFilter } from '../TagFilter';
import { sampleColors, type Sample } from './samples';

export interface SampleEditorProps {
  sample: Sample;
  onChange: (patch: Partial<Sample>) => void;
  onCopy: () => void;
  /** Absent when the sample is the only one. */
  onDelete?: () => void;
}

const PERFECT_HELP =
  'Recalcula esta muestra como si no hubieras cometido los errores marcados, con el resultado sin el error que indicaste.';

/** The filters of one sample; every change is stored at once. */
export function SampleEditor({ sample, onChange, onCopy, onDelete }: SampleEditorProps) {
  const { accounts } = useTavlo();
  const roots = useAssetRoots();
  const accountData = useMemo(
    () => visibleAccountsOf(accounts).map((account) => ({ value: account.key, label: account.label })),
    [accounts],
  );
  const shownAccounts = keepPresent(
    sample.accounts,
    accountData.map((option) => option.value),
  );

  return (
    <Card
      withBorder
      radius="md"
      padding="sm"
      style={{ borderLeft: `3px solid ${sample.color}` }}
      data-testid="sample-editor"
    >
      <Group gap="sm" align="flex-end" justify="space-between">
        <Group gap="sm" align="flex-end">
          <Popover position="bottom-start" withArrow shadow="md">
            <Popover.Target>
              <UnstyledButton
                title="Color de la muestra"
                w={26}
                h={26}
                mb={5}
                style={{ borderRadius: 'var(--mantine-radius-sm)', background: sample.color }}
              />
            </Popover.Target>
            <Popover.Dropdown>
              <ColorPicker
                format="hex"
                defaultValue={sample.color}
                swatches={[...sampleColors]}
                swatchesPerRow={6}
                onChangeEnd={(color) => onChange({ color })}
              />
            </Popover.Dropdown>
          </Popover>
          <TextInput
            label="Nombre"
            w={240}
            value={sample.name}
            onChange={(event) => onChange({ name: event.currentTarget.value })}
          />
          <Input.Wrapper label="Periodo">
            <div>
              <SegmentedControl
                data={[...periodOptions]}
                value={sample.period}
                onChange={(period) => onChange({ period: period as Period })}
              />
            </div>
          </Input.Wrapper>
          {sample.period === 'custom' && (
            <DatePickerInput
              type="range"
              label="Fechas"
              w={260}
              placeholder="Desde y hasta"
              valueFormat="D MMM YYYY"
              leftSection={<IconCalendar size={16} />}
              clearable
              numberOfColumns={2}
              allowSingleDateInRange
              maxDate={localDay()}
              value={sample.range}
              onChange={(value) => onChange({ range: [value[0] ?? null, value[1] ?? null] as DayRange })}
            />
          )}
        </Group>
        <Group gap={4} mb={5}>
          <Tooltip label="Duplicar muestra">
            <ActionIcon variant="subtle" color="gray" aria-label="Duplicar muestra" onClick={onCopy}>
              <IconCopy size={16} />
            </ActionIcon>
          </Tooltip>
          {onDelete && (
            <Tooltip label="Quitar muestra">
              <ActionIcon variant="subtle" color="red" aria-label="Quitar muestra" onClick={onDelete}>
                <IconTrash size={16} />
              </ActionIcon>
            </Tooltip>
          )}
        </Group>
      </Group>
      <Group gap="sm" align="flex-end" mt="sm">
        <FilterSelect
          label="Cuentas"
          data={accountData}
          value={shownAccounts}
          onChange={(keys) => onChange({ accounts: keys })}
          placeholder="Todas las cuentas"
          miw={260}
          style={{ flex: 1 }}
        />
        <FilterSelect
          label="Activos"
          data={roots}
          value={keepPresent(sample.assets, roots)}
          onChange={(assets) => onChange({ assets })}
          placeholder="Todos los activos"
          w={220}
        />
        <Input.Wrapper label="Etiquetas">
          <TagFilter
            value={sample.tags}
            onChange={(tags) => onChange({ tags })}
            mode={sample.tagMode}
            onMode={(tagMode) => onChange({ tagMode })}
          />
        </Input.Wrapper>
        <Tooltip label={PERFECT_HELP} w={280} multiline>
          <Switch
            color="orange"
            label="Modo perfecto"
            mb={8}
            checked={sample.perfect}
            onChange={(event) => onChange({ perfect: event.currentTarget.checked })}
          />
        </Tooltip>
      </Group>
    </Card>
  );
}
