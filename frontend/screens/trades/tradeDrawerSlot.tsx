import type { Trade } from '../../data/deepcharts/types';
import { TradeDrawer } from '../../journal/trade/TradeDrawer';

export interface TradeDrawerSlotProps {
  /** The trade to show, or null while the drawer is closed. */
  trade: Trade | null;
  onClose: () => void;
}

/** Where the trades page opens the journal's trade drawer. */
export function TradeDrawerSlot({ trade, onClose }: TradeDrawerSlotProps) {
  return <TradeDrawer trade={trade} onClose={onClose} />;
}
