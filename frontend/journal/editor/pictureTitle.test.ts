import { describe, expect, it } from 'vitest';
import { embeddedPictureTitle } from './pictureTitle';

describe('embedded picture title', () => {
  it.each([
    [new Date(2024, 2, 5, 9, 7, 2), 'Captura 05/03, 09:07:02'],
    [new Date(2024, 11, 31, 23, 59, 59), 'Captura 31/12, 23:59:59'],
  ])('titles a picture embedded at %s as %s', (now, title) => {
    expect(embeddedPictureTitle(now)).toBe(title);
  });
});
