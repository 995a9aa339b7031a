// The counts shown beside the navigation items, as badges when the bar is expanded and tooltips when collapsed.
import type { NavItem } from './navItems';

export interface NavCounts {
  openTrades: number;
  /** Unseen account milestones. */
  milestones: number;
}

/** The expanded item's badge, or null when it carries none. The word stays singular on purpose. */
export function navBadge(id: NavItem['id'], counts: NavCounts): string | null {
  if (id === 'trades' && counts.openTrades > 0) return `${counts.openTrades} abierto`;
  if (id === 'dashboard' && counts.milestones > 0) return String(counts.milestones);
  return null;
}

/** The collapsed item's tooltip. */
export function navTooltip(item: NavItem, counts: NavCounts): string {
  if (item.id === 'trades' && counts.openTrades > 0) return `${item.label} · ${counts.openTrades} abierto`;
  if (item.id === 'dashboard' && counts.milestones > 0) {
    return `${item.label} · ${counts.milestones} aviso${counts.milestones > 1 ? 's' : ''} de cuentas`;
  }
  return item.label;
}
