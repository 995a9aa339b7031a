import type { RuleRow } from '../stats/results';

/** Largest position of any row, and how many rows went above the contract limit. */
export function contractUsage(
  rows: readonly RuleRow[],
  maxContracts: number | null,
): { maxQty: number; qtyBreaches: number } {
  let maxQty = 0;
  let qtyBreaches = 0;
  for (const { qty } of rows) {
    if (qty > maxQty) maxQty = qty;
    if (maxContracts != null && qty > maxContracts) qtyBreaches += 1;
  }
  return { maxQty, qtyBreaches };
}
