import type { DayTradeRow } from './cardTypes';

export const DAY_LIST_ROWS = 6;

/** The trade rows a day card lists and how many it leaves out; a single trade gets no list at all. */
export function dayListRows(list: readonly DayTradeRow[]): { rows: DayTradeRow[]; more: number } {
  if (list.length < 2) return { rows: [], more: 0 };
  return { rows: list.slice(0, DAY_LIST_ROWS), more: Math.max(0, list.length - DAY_LIST_ROWS) };
}
