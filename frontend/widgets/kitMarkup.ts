// The classes, data attributes and style variables that the component kit's Card, Group, Stack, Table, Text and
// UnstyledButton give their elements, for pieces drawn many at once (table rows, calendar cells, tiles, list
// entries) as plain elements: each costs a few elements to draw instead of a tree of themed components. Tests
// compare them with the kit's own markup.
import { Card, Group, Paper, Stack, Table, Text, UnstyledButton, rem } from '@mantine/core';
import type { CSSProperties } from 'react';

type Style = CSSProperties & Record<`--${string}`, string>;

type Spacing = number | 'xs' | 'md';

// A gap or padding as the kit writes it: px as rem, a name as the theme's spacing.
const spacing = (value: Spacing): string =>
  typeof value === 'number' ? rem(value) : `var(--mantine-spacing-${value})`;

/** `Card withBorder radius="md" padding={padding}`; `style` adds to the card's own. */
export const cardAttributes = (padding: Spacing, style: CSSProperties = {}) => ({
  className: `${Paper.classes.root} mantine-Paper-root ${Card.classes.root} mantine-Card-root`,
  style: { '--card-padding': spacing(padding), '--paper-radius': 'var(--mantine-radius-md)', ...style } as Style,
  'data-with-border': 'true',
  'data-orientation': 'vertical',
});

interface GroupLook {
  gap: Spacing;
  justify?: string;
  align?: string;
  wrap?: 'wrap' | 'nowrap';
  style?: CSSProperties;
}

/** `Group gap={gap} justify={justify} align={align} wrap={wrap}`, not wrapping unless asked; `style` adds to its own. */
export const groupAttributes = ({
  gap,
  justify = 'flex-start',
  align = 'center',
  wrap = 'nowrap',
  style = {},
}: GroupLook) => ({
  className: `${Group.classes.root} mantine-Group-root`,
  style: {
    '--group-gap': spacing(gap),
    '--group-align': align,
    '--group-justify': justify,
    '--group-wrap': wrap,
    ...style,
  } as Style,
});

/** `Stack gap={gap}`; `style` adds to its own. */
export const stackAttributes = (gap: Spacing, style: CSSProperties = {}) => ({
  className: `${Stack.classes.root} mantine-Stack-root`,
  style: {
    '--stack-gap': spacing(gap),
    '--stack-align': 'stretch',
    '--stack-justify': 'flex-start',
    ...style,
  } as Style,
});

/** `UnstyledButton` with `style`. */
export const unstyledButtonAttributes = (style: CSSProperties = {}) => ({
  className: `mantine-focus-auto ${UnstyledButton.classes.root} mantine-UnstyledButton-root`,
  style,
  type: 'button' as const,
});

/** A table row bordered and lit under the pointer, as a table with row borders and `highlightOnHover` has it. */
export const tableRowAttributes = {
  className: `${Table.classes.tr} mantine-Table-tr`,
  'data-with-row-border': 'true',
  'data-hover': 'true',
} as const;

export const tableCellClass = `${Table.classes.td} mantine-Table-td`;

/** The class of a paragraph of `Text` with neither size nor colour set. */
export const textClass = `mantine-focus-auto ${Text.classes.root} mantine-Text-root`;

/** `Text size={size}`; `style` adds to its own. */
export const sizedTextAttributes = (size: 'xs' | 'sm', style: CSSProperties = {}) => ({
  className: textClass,
  style: {
    '--text-fz': `var(--mantine-font-size-${size})`,
    '--text-lh': `var(--mantine-line-height-${size})`,
    ...style,
  } as Style,
  'data-size': size,
});

/** `Text size="xs" c="dimmed"`; `style` adds to its own. */
export const dimmedXsTextAttributes = (style: CSSProperties = {}) =>
  sizedTextAttributes('xs', { color: 'var(--mantine-color-dimmed)', ...style });

/** The colour `Text c={color}` sets: "dimmed" or a theme colour with its shade, e.g. "teal.4". */
export const textColor = (color: string): string =>
  color === 'dimmed' ? 'var(--mantine-color-dimmed)' : `var(--mantine-color-${color.replace('.', '-')})`;
