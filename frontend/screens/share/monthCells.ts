/** The day numbers of a month grid from Monday, null before the 1st and after the last day, in whole weeks. */
export function monthCells(year: number, month: number): Array<number | null> {
  const offset = (new Date(year, month, 1).getDay() + 6) % 7;
  const length = new Date(year, month + 1, 0).getDate();
  return Array.from({ length: Math.ceil((offset + length) / 7) * 7 }, (_, k) => {
    const day = k - offset + 1;
    return day >= 1 && day <= length ? day : null;
  });
}
