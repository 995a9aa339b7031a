// A kit table's row and cell as plain elements: the classes and data attributes Mantine's Table gives them, for
// long tables whose rows are drawn without the kit's components.
import { Table } from '@mantine/core';

/** A row bordered and lit under the pointer, as a table with row borders and `highlightOnHover` has it. */
export const tableRowAttributes = {
  className: `${Table.classes.tr} mantine-Table-tr`,
  'data-with-row-border': 'true',
  'data-hover': 'true',
} as const;

export const tableCellClass = `${Table.classes.td} mantine-Table-td`;
