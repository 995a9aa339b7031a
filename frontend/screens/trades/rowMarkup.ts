// The trade list's cells drawn as plain elements carrying the classes, data attributes and style variables that
// Mantine's Table, Badge, Group and Text give them (the shared ones in `widgets/kitMarkup.ts`): the list looks the
// same, and a row costs a few elements to draw instead of a tree of themed components.
import { Badge, getSize, getThemeColor, type BadgeVariant, type MantineSize, type MantineTheme } from '@mantine/core';
import type { CSSProperties } from 'react';
import { sizedTextAttributes, tableCellClass, tableRowAttributes } from '../../widgets/kitMarkup';

type Attributes = { className: string; style: CSSProperties } & Record<`data-${string}`, string>;

const badgeClass = `${Badge.classes.root} mantine-Badge-root`;
const dotBadgeClass = `${Badge.classes['root--dot']} ${badgeClass}`;

/** The list's rows: bordered and lit under the pointer, as its table has them. */
export { tableRowAttributes as rowAttributes };

/** A cell, whose text ends in "…" where it does not fit; `num` for figures. */
export const cellClass = (num: boolean): string => (num ? `${tableCellClass} num` : tableCellClass);
export const cellStyle: CSSProperties = { overflow: 'hidden', textOverflow: 'ellipsis' };

/** Small text ("sm"), two lines at most when `lineClamp` is given. */
export function smallTextAttributes(style: CSSProperties, lineClamp?: number): Attributes {
  if (lineClamp === undefined) return sizedTextAttributes('sm', style);
  const clamped = sizedTextAttributes('sm', { '--text-line-clamp': String(lineClamp), ...style } as CSSProperties);
  return { ...clamped, 'data-line-clamp': 'true' };
}

export interface BadgeLook {
  color: string;
  size: MantineSize;
  /** Mantine's "filled" when left out. */
  variant?: BadgeVariant;
  style?: CSSProperties;
}

/** The root of a badge as Mantine's Badge draws it with these props; its text goes in a `badgeLabelClass` span. */
export function badgeAttributes(theme: MantineTheme, { color, size, variant, style }: BadgeLook): Attributes {
  const colors = theme.variantColorResolver({ color, theme, variant: variant ?? 'filled' });
  const attributes: Attributes = {
    className: variant === 'dot' ? dotBadgeClass : badgeClass,
    style: {
      '--badge-height': getSize(size, 'badge-height'),
      '--badge-padding-x': getSize(size, 'badge-padding-x'),
      '--badge-fz': getSize(size, 'badge-fz'),
      ...(colors.background !== undefined && { '--badge-bg': colors.background }),
      ...(colors.color !== undefined && { '--badge-color': colors.color }),
      ...(colors.border !== undefined && { '--badge-bd': colors.border }),
      ...(variant === 'dot' && { '--badge-dot-color': getThemeColor(color, theme) }),
      ...style,
    } as CSSProperties,
    'data-size': size,
  };
  if (variant !== undefined) attributes['data-variant'] = variant;
  return attributes;
}

export const badgeLabelClass = `${Badge.classes.label} mantine-Badge-label`;
