import { DatePickerInput, type DatePickerInputProps } from '@mantine/dates';
import { IconCalendar } from '@tabler/icons-react';

interface DayInputProps extends Omit<DatePickerInputProps, 'value' | 'onChange'> {
  value: string | null;
  onDay: (day: string | null) => void;
}

/** A "YYYY-MM-DD" day, shown as 5 mar 2024. */
export function DayInput({ value, onDay, ...props }: DayInputProps) {
  return (
    <DatePickerInput
      {...props}
      value={value}
      onChange={(day) => onDay(day == null ? null : String(day).slice(0, 10))}
      valueFormat="D MMM YYYY"
      leftSection={<IconCalendar size={16} />}
    />
  );
}
