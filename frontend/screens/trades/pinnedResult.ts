/** The result column, pinned to the right edge of the trade list over the columns that scroll under it. */
export const pinnedResult = {
  position: 'sticky',
  right: 0,
  background: 'var(--mantine-color-body)',
  boxShadow: 'inset 1px 0 0 var(--mantine-color-default-border)',
} as const;
