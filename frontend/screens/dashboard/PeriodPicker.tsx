import { Button, Group, Popover, SegmentedControl, Stack } from '@mantine/core';
import { DatePicker } from '@mantine/dates';
import { useEffect, useState } from 'react';
import { localDay } from '../../data/format/localDay';
import { periodOptions, rangeLabel, type DayRange, type Period } from './periods';
import { quickRanges } from './quickRanges';

export interface PeriodPickerProps {
  period: Period;
  range: DayRange;
  onPeriod: (period: Period) => void;
  onRange: (range: DayRange) => void;
}

/** The calendar opens on last month and this one, so today sits in the right-hand month. */
const previousMonthStart = (): string => {
  const today = new Date();
  return localDay(new Date(today.getFullYear(), today.getMonth() - 1, 1));
};

/** The period switch; the custom option opens a two-month range calendar. */
export function PeriodPicker({ period, range, onPeriod, onRange }: PeriodPickerProps) {
  const [opened, setOpened] = useState(false);
  const [pending, setPending] = useState<DayRange>(range);

  useEffect(() => {
    if (period !== 'custom') setOpened(false);
  }, [period]);

  const open = () => {
    setPending(range);
    setOpened(true);
  };
  const report = (next: DayRange) => {
    onRange(next);
    setOpened(false);
  };

  const data = periodOptions.map((option) =>
    option.value === 'custom' && period === 'custom'
      ? {
          value: option.value,
          label: (
            <span style={{ whiteSpace: 'nowrap' }} onClick={open}>
              {rangeLabel(range)}
            </span>
          ),
        }
      : option,
  );

  return (
    <Popover opened={opened} onChange={setOpened} position="bottom-end" withArrow shadow="md" trapFocus={false}>
      <Popover.Target>
        <SegmentedControl
          size="xs"
          data={data}
          value={period}
          onChange={(value) => {
            const next = value as Period;
            onPeriod(next);
            if (next === 'custom') open();
            else setOpened(false);
          }}
        />
      </Popover.Target>
      <Popover.Dropdown data-testid="period-popover">
        <Stack gap="xs">
          <DatePicker
            type="range"
            numberOfColumns={2}
            allowSingleDateInRange
            maxDate={localDay()}
            defaultDate={pending[0] ?? previousMonthStart()}
            value={pending}
            onChange={(value) => {
              const next: DayRange = [value[0] ?? null, value[1] ?? null];
              setPending(next);
              if (next[0] && next[1]) report(next);
            }}
          />
          <Group gap="xs">
            {quickRanges().map(({ label, range: quick }) => (
              <Button key={label} size="compact-xs" variant="light" onClick={() => report(quick)}>
                {label}
              </Button>
            ))}
            {pending[0] && !pending[1] && (
              <Button size="compact-xs" variant="light" onClick={() => report([pending[0], pending[0]])}>
                Solo este día
              </Button>
            )}
          </Group>
        </Stack>
      </Popover.Dropdown>
    </Popover>
  );
}
