import type { ComponentPropsWithoutRef, CSSProperties } from 'react';

/** The views' grid layouts in tavlo.css, which also says why the views do not use the kit's grids. */
export type GridLayout = 'tiles' | 'figures' | 'trade-figures' | 'panels' | 'journal' | 'status';

// The layouts whose columns follow the grid's own width: their grid sits in a frame that it measures.
const FOLLOW_THEIR_WIDTH: ReadonlySet<GridLayout> = new Set(['tiles', 'figures', 'trade-figures', 'panels']);

export interface LayoutGridProps extends ComponentPropsWithoutRef<'div'> {
  /** A named layout, or that many equal columns. */
  layout: GridLayout | number;
}

/** A grid of the views, laid out by the fixed rules of tavlo.css. */
export function LayoutGrid({ layout, className, style, ...rest }: LayoutGridProps) {
  const classes = (own: string) => (className ? `${own} ${className}` : own);
  if (typeof layout === 'number') {
    return <div {...rest} className={classes('grid')} style={{ '--grid-cols': layout, ...style } as CSSProperties} />;
  }
  const grid = <div {...rest} className={classes(`grid grid-${layout}`)} style={style} />;
  return FOLLOW_THEIR_WIDTH.has(layout) ? <div className="grid-frame">{grid}</div> : grid;
}
