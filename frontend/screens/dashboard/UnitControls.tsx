import { NumberInput, SegmentedControl } from '@mantine/core';
import { storedRValue, type AmountUnit } from './amountUnit';

export interface UnitControlsProps {
  unit: AmountUnit;
  onUnit: (unit: AmountUnit) => void;
  rValue: number | null;
  onRValue: (value: number | null) => void;
}

const UNITS = [
  { value: 'usd', label: '$' },
  { value: 'pct', label: '%' },
  { value: 'r', label: 'R' },
];

/** The amount unit, and the value of 1R while R is chosen. */
export function UnitControls({ unit, onUnit, rValue, onRValue }: UnitControlsProps) {
  return (
    <>
      <SegmentedControl
        size="xs"
        data={UNITS}
        value={unit}
        onChange={(value) => onUnit(value as AmountUnit)}
        aria-label="Unidad"
      />
      {unit === 'r' && (
        <NumberInput
          size="xs"
          w={120}
          prefix="1R ="
          suffix=" $"
          min={1}
          placeholder="250"
          decimalSeparator=","
          thousandSeparator="."
          value={rValue ?? ''}
          onChange={(value) => onRValue(storedRValue(value))}
          aria-label="Valor de 1R"
        />
      )}
    </>
  );
}
