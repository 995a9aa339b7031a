// Account days "YYYY-MM-DD" as the status cards write them.

/** "2024-03-05" -> "05/03". */
export const dayMonth = (day: string): string => `${day.slice(8, 10)}/${day.slice(5, 7)}`;

/** "2024-03-05" -> "05/03/2024". */
export const dayMonthYear = (day: string): string => `${dayMonth(day)}/${day.slice(0, 4)}`;
