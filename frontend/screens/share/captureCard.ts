// The card as a PNG and where it goes: the clipboard or a file the user picks.
import { toBlob } from 'html-to-image';
import { getHost } from '../../host/host';
import { CARD_HEIGHT, CARD_WIDTH } from './CardFrame';

/** The off-screen card as a 1080 x 1920 PNG at scale 1, whatever the screen's pixel ratio. */
export async function captureCard(card: HTMLElement | null): Promise<Blob> {
  if (!card) throw new Error('Tarjeta no lista');
  const blob = await toBlob(card, {
    width: CARD_WIDTH,
    height: CARD_HEIGHT,
    canvasWidth: CARD_WIDTH,
    canvasHeight: CARD_HEIGHT,
    pixelRatio: 1,
  });
  if (!blob) throw new Error('Tarjeta no lista');
  return blob;
}

/**
 * WebKit grants the clipboard write only inside the click, so `write` is called at once with a promise of the image;
 * awaiting the capture first (over a second) loses the user's gesture.
 */
export function copyCard(card: HTMLElement | null): Promise<void> {
  if (!card) return Promise.reject(new Error('Tarjeta no lista'));
  return navigator.clipboard.write([new ClipboardItem({ 'image/png': captureCard(card) })]);
}

/** The chosen path, or null when the user cancels; the capture runs only once a path is chosen. */
export async function saveCard(card: () => HTMLElement | null, fileName: string): Promise<string | null> {
  const path = await getHost().dialog.save({
    title: 'Guardar PNG',
    defaultPath: `${fileName}.png`,
    filters: [{ name: 'Imagen PNG', extensions: ['png'] }],
  });
  if (path == null) return null;
  const blob = await captureCard(card());
  await getHost().fs.writeFile(path, new Uint8Array(await blob.arrayBuffer()));
  return path;
}
