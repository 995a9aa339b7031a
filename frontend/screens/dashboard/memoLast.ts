/**
 * `fn` remembering its last call: the same arguments (each compared with `Object.is`) give the same result without
 * calling it again. Kept at module level, the result outlives an unmount, so a view or tab shown again on the same
 * data does not recompute it.
 */
export function memoLast<A extends unknown[], R>(fn: (...args: A) => R): (...args: A) => R {
  let last: { args: A; result: R } | null = null;
  return (...args: A): R => {
    if (last && last.args.length === args.length && last.args.every((arg, i) => Object.is(arg, args[i]))) {
      return last.result;
    }
    const result = fn(...args);
    last = { args, result };
    return result;
  };
}
