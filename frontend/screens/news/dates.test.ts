import { describe, expect, it } from 'vitest';
import { clockTime, dayHeading, shortDayAndTime, weekLabel } from './spanishDates';
import { shiftWeek, weekDays, weekStart } from './week';

// Run with TZ=Europe/Madrid: local times below are Madrid's.
const local = (y: number, m: number, d: number, h = 0, min = 0) => new Date(y, m - 1, d, h, min);

describe('weeks', () => {
  it.each([
    ['a Monday morning', local(2025, 1, 13, 9), local(2025, 1, 13)],
    ['a Sunday night', local(2025, 1, 19, 23, 59), local(2025, 1, 13)],
    ['a Wednesday across a year end', local(2025, 1, 1, 12), local(2024, 12, 30)],
    ['the Sunday the clocks go forward', local(2025, 3, 30, 12), local(2025, 3, 24)],
  ])("weekStart of %s is that week's Monday at midnight", (_, date, monday) => {
    expect(weekStart(date).getTime()).toBe(monday.getTime());
  });

  it('steps whole weeks and lists the days across a clock change', () => {
    const monday = local(2025, 3, 24);
    expect(shiftWeek(monday, 1).getTime()).toBe(local(2025, 3, 31).getTime());
    expect(shiftWeek(shiftWeek(monday, 1), -1).getTime()).toBe(monday.getTime());
    expect(weekDays(monday)).toEqual([
      '2025-03-24',
      '2025-03-25',
      '2025-03-26',
      '2025-03-27',
      '2025-03-28',
      '2025-03-29',
      '2025-03-30',
    ]);
  });
});

describe('Spanish date texts', () => {
  it.each([
    [local(2025, 1, 13), '13 ene – 19 ene 2025'],
    [local(2024, 12, 30), '30 dic – 5 ene 2025'],
    [local(2025, 9, 1), '1 sep – 7 sep 2025'],
  ])('week label of %s', (monday, text) => {
    expect(weekLabel(monday)).toBe(text);
  });

  it.each([
    ['2025-01-13', 'Lunes 13 de enero'],
    ['2025-03-05', 'Miércoles 5 de marzo'],
    ['2025-06-01', 'Domingo 1 de junio'],
  ])('day heading of %s', (day, text) => {
    expect(dayHeading(day)).toBe(text);
  });

  it('writes local times', () => {
    const at = local(2025, 3, 14, 8, 5).getTime();
    expect(clockTime(at)).toBe('08:05');
    expect(shortDayAndTime(at)).toBe('vie. 14, 08:05');
    expect(shortDayAndTime(local(2025, 3, 19, 23, 30).getTime())).toBe('mié. 19, 23:30');
  });
});
