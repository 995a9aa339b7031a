/** Two digits at least: 5 -> "05", 12 -> "12". */
export const pad2 = (n: number): string => String(n).padStart(2, '0');
