/** Badge colour of a trade note's execution rating, 1 (poor) to 5 (excellent), in Mantine's colour.shade form. */
export const ratingColors: Record<1 | 2 | 3 | 4 | 5, string> = {
  1: 'red.6',
  2: 'orange.6',
  3: 'yellow.5',
  4: 'lime.6',
  5: 'teal.5',
};

/** The colour of a stored rating, or null when the note has no rating from 1 to 5. */
export function ratingColor(rating: number | null | undefined): string | null {
  return rating != null && rating in ratingColors ? ratingColors[rating as keyof typeof ratingColors] : null;
}
