import { pad2 } from '../../data/format/pad2';

/** Title of a picture embedded in a note: "Captura DD/MM, HH:MM:SS" at the local time. */
export function embeddedPictureTitle(now: Date = new Date()): string {
  const date = `${pad2(now.getDate())}/${pad2(now.getMonth() + 1)}`;
  return `Captura ${date}, ${pad2(now.getHours())}:${pad2(now.getMinutes())}:${pad2(now.getSeconds())}`;
}
