// What a paste, a drop or the file chooser brings in becomes gallery photos only when it is a picture.

import { pad2 } from '../../data/format/pad2';

/** "Captura HH:MM" at the local time: the title shared by every photo of one addition. */
export function captureTitle(now: Date = new Date()): string {
  return `Captura ${pad2(now.getHours())}:${pad2(now.getMinutes())}`;
}

/** The pictures among `files`, in their order. */
export function imageFiles(files: FileList | readonly File[] | null | undefined): File[] {
  return files ? Array.from(files).filter((file) => file.type.startsWith('image/')) : [];
}
