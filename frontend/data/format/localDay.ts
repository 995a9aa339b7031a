import { pad2 } from './pad2';

/** The local calendar date "YYYY-MM-DD" of a time: the user's "today" (not the trading day, not UTC). */
export function localDay(now: Date = new Date()): string {
  return `${now.getFullYear()}-${pad2(now.getMonth() + 1)}-${pad2(now.getDate())}`;
}
