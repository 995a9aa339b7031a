/** The chosen values that are still offered, in the chosen order. */
export function keepPresent(chosen: readonly string[], present: readonly string[]): string[] {
  const offered = new Set(present);
  return chosen.filter((value) => offered.has(value));
}
