// The product mark as an SVG picture, in the four colour styles of the program's icon.

export type MarkStyleValue = 'white-black' | 'gold-black' | 'black-gold' | 'gold';

export interface MarkStyle {
  value: MarkStyleValue;
  label: string;
  /** Tile colour, or null for the mark alone. */
  background: string | null;
  color: string;
}

export const markStyles: readonly MarkStyle[] = [
  { value: 'white-black', label: 'Blanca sobre negro', background: '#0d0d0f', color: '#f2f2f2' },
  { value: 'gold-black', label: 'Dorada sobre negro', background: '#0d0d0f', color: '#c9a84d' },
  { value: 'black-gold', label: 'Negra sobre dorado', background: '#c9a84d', color: '#111111' },
  { value: 'gold', label: 'Dorada, sin fondo', background: null, color: '#c9a84d' },
];

// The artwork lives in a 441.3-unit square whose top-left corner is at (289.4, 244.4).
const ART_X = 289.4;
const ART_Y = 244.4;
const ART_SIZE = 441.3;
const ART_PATH =
  'M289.4 244.4H730.7V334.4H555.05V685.7H465.05V334.4H289.4Z M595.05 394.4H730.7V474.4H595.05Z M595.05 514.4H690.7V594.4H595.05Z';

const TILE = 1024;
const TILE_RADIUS = 190;
/** On a tile the mark sits this much lower than centred. */
const TILE_DROP = 6;

/** The mark's SVG text; an unknown style draws the first one. */
export function markSvg(style: string): string {
  const { background, color } = markStyles.find((s) => s.value === style) ?? markStyles[0]!;
  const drawn = background ? 860 : 1000;
  const offset = (TILE - drawn) / 2;
  const scale = drawn / ART_SIZE;
  const tile = background ? `<rect width="${TILE}" height="${TILE}" rx="${TILE_RADIUS}" fill="${background}"/>` : '';
  const top = offset + (background ? TILE_DROP : 0);
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" width="${TILE}" height="${TILE}" viewBox="0 0 ${TILE} ${TILE}">` +
    tile +
    `<g transform="translate(${offset} ${top}) scale(${scale}) translate(${-ART_X} ${-ART_Y})">` +
    `<path d="${ART_PATH}" fill="${color}"/></g></svg>`
  );
}

export const markDataUrl = (style: string): string => 'data:image/svg+xml;utf8,' + encodeURIComponent(markSvg(style));
