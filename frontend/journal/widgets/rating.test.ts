import { describe, expect, it } from 'vitest';
import { ratingAfterClick, type Rating } from './rating';

describe('ratingAfterClick', () => {
  it.each<[number | null, Rating, Rating | null]>([
    [null, 4, 4],
    [4, 4, null],
    [4, 2, 2],
    [1, 5, 5],
  ])('from %s, a click on %s gives %s', (current, clicked, next) => {
    expect(ratingAfterClick(current, clicked)).toBe(next);
  });
});
