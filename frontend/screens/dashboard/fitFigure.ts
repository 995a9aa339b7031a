import type { CSSProperties } from 'react';

// A card measures its own width, so a figure inside it can shrink with the card instead of being cut.
export const fitsFigures: CSSProperties = { containerType: 'inline-size' };

/**
 * A figure `size` px high while its card is wide enough, smaller in a narrow card: at 14 % of the card's width a
 * bold amount of a dozen characters still fits on one line.
 */
export const figureSize = (size: number): CSSProperties => ({ fontSize: `min(${size}px, 14cqi)` });
