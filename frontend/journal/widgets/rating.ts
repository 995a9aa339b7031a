/** An execution grade: 1 (poor) to 5 (perfect). */
export type Rating = 1 | 2 | 3 | 4 | 5;

export const ratingGrades: readonly Rating[] = [1, 2, 3, 4, 5];

export const ratingLabels: Record<Rating, string> = {
  1: 'Mala',
  2: 'Floja',
  3: 'Correcta',
  4: 'Buena',
  5: 'Perfecta',
};

/** Clicking the chosen grade again clears the rating. */
export const ratingAfterClick = (current: number | null, clicked: Rating): Rating | null =>
  current === clicked ? null : clicked;
