import { NumberInput, type NumberInputProps } from '@mantine/core';
import { amountOf } from './parseAmount';

export interface AmountInputProps extends Omit<NumberInputProps, 'value' | 'onChange'> {
  value: number | null;
  /** The typed amount; null when the field is empty or unreadable. */
  onAmount?: (amount: number | null) => void;
}

/** A number field written the Spanish way: "." between thousands (unless turned off), "," before the decimals. */
export function AmountInput({ value, onAmount, thousandSeparator = '.', ...props }: AmountInputProps) {
  return (
    <NumberInput
      {...props}
      value={value ?? ''}
      onChange={onAmount && ((typed) => onAmount(amountOf(typed)))}
      thousandSeparator={thousandSeparator}
      decimalSeparator=","
      // With "." grouping thousands, only "," may start the decimals.
      allowedDecimalSeparators={thousandSeparator ? [','] : ['.', ',']}
    />
  );
}
