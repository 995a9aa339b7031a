import type { Photo } from '../data/journal/types';

let next = 0;

/** Pictures pasted or dropped into a browser-test page, as a gallery shows them: from object URLs of the files. */
export const pastedPhotos = (files: File[], title: string): Photo[] =>
  files.map((file) => ({ id: `n${next++}`, ref: URL.createObjectURL(file), title, created_at: Date.now() }));
