// The accounts table's rows drawn as plain elements carrying the classes, data attributes and style variables that
// Mantine's Table, Stack, Text and Group give them (fields stay the kit's own): a row costs a few elements to draw
// instead of a tree of themed components.
import { Group, Stack, Text } from '@mantine/core';
import type { CSSProperties } from 'react';

/** The table's rows and cells, as the trade list has them. */
export { tableCellClass as cellClass, tableRowAttributes as rowAttributes } from '../../widgets/tableMarkup';

/** The name field above the account's key line, 2 px apart. */
export const nameStackAttributes = {
  className: `${Stack.classes.root} mantine-Stack-root`,
  style: {
    '--stack-gap': 'calc(0.125rem * var(--mantine-scale))',
    '--stack-align': 'stretch',
    '--stack-justify': 'flex-start',
  } as CSSProperties,
};

/** Small dimmed text. */
export const dimmedTextAttributes = {
  className: `mantine-focus-auto ${Text.classes.root} mantine-Text-root`,
  style: {
    '--text-fz': 'var(--mantine-font-size-xs)',
    '--text-lh': 'var(--mantine-line-height-xs)',
    color: 'var(--mantine-color-dimmed)',
  } as CSSProperties,
  'data-size': 'xs',
};

/** The switch and the remove button side by side. */
export const actionsGroupAttributes = {
  className: `${Group.classes.root} mantine-Group-root`,
  style: {
    '--group-gap': 'var(--mantine-spacing-xs)',
    '--group-align': 'center',
    '--group-justify': 'flex-start',
    '--group-wrap': 'nowrap',
  } as CSSProperties,
};
