export const LINE_WIDTH = 936;
export const LINE_HEIGHT = 210;

/** The account card's balance line as SVG points, oldest first; null below two points. A flat history lies at y = 200. */
export function balanceLinePoints(history: readonly number[]): string | null {
  if (history.length < 2) return null;
  const min = Math.min(...history);
  const range = Math.max(...history) - min || 1;
  return history
    .map((balance, i) => {
      const x = (i / (history.length - 1)) * LINE_WIDTH;
      const y = 200 - ((balance - min) / range) * 190;
      return `${x.toFixed(1)},${y.toFixed(1)}`;
    })
    .join(' ');
}
