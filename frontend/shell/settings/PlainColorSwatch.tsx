// A colour swatch drawn as plain elements carrying the classes and style variables that Mantine's ColorSwatch
// gives it: it looks the same, and a page of swatches costs a few elements each instead of a themed component.
import { ColorSwatch, rem } from '@mantine/core';
import type { CSSProperties } from 'react';

const classes = ColorSwatch.classes;
const part = (name: keyof typeof classes) => `${classes[name]} mantine-ColorSwatch-${name}`;
const rootClass = `mantine-focus-auto ${part('root')}`;

/** A round swatch of `color`, `size` px across, with the kit's inner shadow. */
export function PlainColorSwatch({ color, size }: { color: string; size: number }) {
  return (
    <div className={rootClass} style={{ '--cs-size': rem(size) } as CSSProperties}>
      <span className={part('alphaOverlay')} />
      <span className={part('shadowOverlay')} />
      <span className={part('colorOverlay')} style={{ backgroundColor: color }} />
      <span className={part('childrenOverlay')} />
    </div>
  );
}
