// The accounts table's rows drawn as plain elements carrying the classes, data attributes and style variables that
// Mantine's Table, Stack, Text and Group give them (fields stay the kit's own): a row costs a few elements to draw
// instead of a tree of themed components.
import { dimmedXsTextAttributes, groupAttributes, stackAttributes } from '../../widgets/kitMarkup';

/** The table's rows and cells, as the trade list has them. */
export { tableCellClass as cellClass, tableRowAttributes as rowAttributes } from '../../widgets/tableMarkup';

/** The name field above the account's key line, 2 px apart. */
export const nameStackAttributes = stackAttributes(2);

/** Small dimmed text. */
export const dimmedTextAttributes = dimmedXsTextAttributes();

/** The switch and the remove button side by side. */
export const actionsGroupAttributes = groupAttributes({ gap: 'xs' });
