import { useEffect } from 'react';

// What the caches below forget once no summary is shown: the last inputs and results of each.
const forgetters = new Set<() => void>();
let holders = 0;

/**
 * `fn` remembering its last call: the same arguments (each compared with `Object.is`) give the same result without
 * calling it again. Kept at module level, the result outlives a tab switch within the dashboard; it is let go
 * once no component holds the caches (`useHeldCaches`), so the view left does not keep its rows alive.
 */
export function memoLast<A extends unknown[], R>(fn: (...args: A) => R): (...args: A) => R {
  let last: { args: A; result: R } | null = null;
  forgetters.add(() => (last = null));
  return (...args: A): R => {
    if (last && last.args.length === args.length && last.args.every((arg, i) => Object.is(arg, args[i]))) {
      return last.result;
    }
    const result = fn(...args);
    last = { args, result };
    return result;
  };
}

/** Registers a cache kept like memoLast's: `forget` drops what it holds. */
export function heldCache(forget: () => void): void {
  forgetters.add(forget);
}

/** Keeps the dashboard's caches while the calling component is mounted; the last one to leave lets them go. */
export function useHeldCaches(): void {
  useEffect(() => {
    holders++;
    return () => {
      holders--;
      if (holders === 0) for (const forget of forgetters) forget();
    };
  }, []);
}
