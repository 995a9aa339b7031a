import { NumberInput, type NumberInputProps } from '@mantine/core';
import { parseAmount } from './parseAmount';

interface BlurAmountInputProps extends Omit<
  NumberInputProps,
  'value' | 'defaultValue' | 'onChange' | 'onBlur' | 'min'
> {
  stored: number | null;
  min?: number;
  /** Called when the field loses the focus with an amount other than the stored one. */
  onCommit: (amount: number | null) => void;
}

/** An amount field of a table row: typed freely, written when the focus leaves it. */
export function BlurAmountInput({ stored, min, onCommit, thousandSeparator = '.', ...props }: BlurAmountInputProps) {
  return (
    <NumberInput
      {...props}
      // A new stored value redraws the field with it.
      key={String(stored)}
      defaultValue={stored ?? ''}
      min={min}
      thousandSeparator={thousandSeparator}
      decimalSeparator=","
      allowedDecimalSeparators={thousandSeparator ? [','] : ['.', ',']}
      onBlur={(event) => {
        // The field clamps its text on blur only after this handler has read it.
        const typed = parseAmount(event.currentTarget.value);
        const amount = typed !== null && min !== undefined ? Math.max(min, typed) : typed;
        if (amount !== stored) onCommit(amount);
      }}
    />
  );
}
