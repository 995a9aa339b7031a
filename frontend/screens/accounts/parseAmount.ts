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

/** The value of a number field: its number when it has one, else its text read as an amount. */
export function amountOf(value: number | string): number | null {
  if (typeof value === 'number') return Number.isFinite(value) ? value : null;
  return parseAmount(value);
}
