import { tradingDay } from '../deepcharts/tradingDay';
import type { NewsEvent } from './types';

const halfDayMs = 43_200_000;

/**
 * The calendar day "YYYY-MM-DD" an event belongs to. An all-day event is stored at midnight of its day in some
 * time zone; noon UTC of that instant lands on the intended date for any offset within ±12 h. A timed event
 * belongs to the trading day in which it is released.
 */
export function newsDay(event: Pick<NewsEvent, 'time' | 'all_day'>): string {
  if (event.all_day) return new Date(event.time + halfDayMs).toISOString().slice(0, 10);
  return tradingDay(event.time);
}
