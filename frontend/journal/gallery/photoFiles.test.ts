import { describe, expect, it } from 'vitest';
import { captureTitle, imageFiles } from './photoFiles';

const file = (name: string, type: string) => new File(['x'], name, { type });

describe('captureTitle', () => {
  it.each([
    [new Date(2024, 2, 11, 9, 5), 'Captura 09:05'],
    [new Date(2024, 2, 11, 14, 5, 59), 'Captura 14:05'],
    [new Date(2024, 2, 11, 0, 0), 'Captura 00:00'],
    [new Date(2024, 2, 11, 23, 59), 'Captura 23:59'],
  ])('%s gives %s', (now, title) => {
    expect(captureTitle(now)).toBe(title);
  });
});

describe('imageFiles', () => {
  it.each([
    ['no list', undefined, []],
    ['an empty list', [], []],
    ['pictures in order', [file('b.png', 'image/png'), file('a.jpg', 'image/jpeg')], ['b.png', 'a.jpg']],
    ['a text file and a picture', [file('n.txt', 'text/plain'), file('s.webp', 'image/webp')], ['s.webp']],
    ['no pictures', [file('n.txt', 'text/plain'), file('x', '')], []],
  ])('%s', (_case, files, names) => {
    expect(imageFiles(files as File[] | undefined).map((picked) => picked.name)).toEqual(names);
  });
});
