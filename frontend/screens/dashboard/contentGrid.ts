// The summary's grids follow the width of the content beside the navigation, not the window's: a wide window
// with the navigation open has less room than its size suggests.

/** Tile columns by content width: each tile keeps room for a bold amount of a dozen characters. */
export const TILE_COLUMNS = { base: 2, '560px': 3, '760px': 4, '1300px': 6 };

/** Breakpoints of the content grids: two panels side by side only from 1250 px of content on. */
export const CONTENT_BREAKPOINTS = { xs: '576px', sm: '768px', md: '992px', lg: '1250px', xl: '1408px' };

/** Compared figures by content width: a card keeps room for a sample's default name beside a bold amount. */
export const FIGURE_COLUMNS = { base: 1, '520px': 2, '860px': 3, '1300px': 4 };
