import { NumberInput, type NumberInputProps } from '@mantine/core';
import { parseAmount } from './parseAmount';

interface BlurAmountInputProps extends Omit<NumberInputProps, 'value' | 'defaultValue' | 'onChange' | 'onBlur'> {
  stored: number | null;
  /** Called when the field loses the focus with an amount other than the stored one. */
  onCommit: (amount: number | null) => void;
}

/** An amount field of a table row: typed freely, written when the focus leaves it. */
export function BlurAmountInput({ stored, onCommit, thousandSeparator = '.', ...props }: BlurAmountInputProps) {
  return (
    <NumberInput
      {...props}
      // A new stored value redraws the field with it.
      key={String(stored)}
      defaultValue={stored ?? ''}
      thousandSeparator={thousandSeparator}
      decimalSeparator=","
      allowedDecimalSeparators={thousandSeparator ? [','] : ['.', ',']}
      onBlur={(event) => {
        const amount = parseAmount(event.currentTarget.value);
        if (amount !== stored) onCommit(amount);
      }}
    />
  );
}
