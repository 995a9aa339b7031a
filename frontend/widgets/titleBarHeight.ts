/** The desktop title bar's height: the content area and the drawers start below it. */
export const TITLE_BAR_HEIGHT = 32;
