/** A reproducible source of numbers in [0, 1): mulberry32 over one unsigned 32-bit state. */
export function seededRandom(seed: number): () => number {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let z = state;
    z = Math.imul(z ^ (z >>> 15), z | 1);
    z ^= z + Math.imul(z ^ (z >>> 7), z | 61);
    return ((z ^ (z >>> 14)) >>> 0) / 4294967296;
  };
}

/** The draw helpers over one generator; each call consumes exactly one number. */
export interface Draws {
  next(): number;
  uniform(a: number, b: number): number;
  integer(a: number, b: number): number;
}

export function draws(random: () => number): Draws {
  const uniform = (a: number, b: number) => a + random() * (b - a);
  return {
    next: random,
    uniform,
    integer: (a, b) => Math.floor(uniform(a, b + 1)),
  };
}

/** Rounds to the nearest quarter point, halves upwards. */
export const quarter = (x: number): number => Math.round(x * 4) / 4;
