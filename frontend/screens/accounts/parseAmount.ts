// Amounts are typed and shown the Spanish way: "." between thousands, "," before the decimals.

const WELL_FORMED = /^-?(\d+\.?\d*|\.\d+)$/;

/** 1.234,56 gives 1234.56, 50.000 gives 50000, 0,5 gives 0.5; empty or unreadable text gives null. */
export function parseAmount(text: string): number | null {
  if (text.trim() === '') return null;
  const plain = text
    .replaceAll('.', '')
    .replace(',', '.')
    .replace(/[^\d.-]/g, '');
  return WELL_FORMED.test(plain) ? Number(plain) : null;
}

/**
 * The value of a number field: its number, or the raw text it holds while a number is half typed ("1.", "1.0", "-").
 * That raw text always has "." before the decimals, whatever the field shows, so it is never read as an amount.
 */
export function amountOf(value: number | string): number | null {
  const amount = typeof value === 'number' ? value : value.trim() === '' ? Number.NaN : Number(value);
  return Number.isFinite(amount) ? amount : null;
}
