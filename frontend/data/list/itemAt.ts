/**
 * The item at `index` (negative counts from the end) of a list that the caller has built or checked to hold
 * it. A missing item means the caller's reasoning broke, so it fails loudly instead of spreading `undefined`.
 */
export function itemAt<T>(list: readonly T[], index: number): T {
  const item = list.at(index);
  if (item === undefined) throw new RangeError(`No item at ${index} in a list of ${list.length}`);
  return item;
}
