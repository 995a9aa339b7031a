import type { Trade } from '../../data/deepcharts/types';

export interface TradeDrawerSlotProps {
  /** The trade to show, or null while the drawer is closed. */
  trade: Trade | null;
  onClose: () => void;
}

/** Where the journal's trade drawer goes; it renders nothing until that drawer exists. */
export function TradeDrawerSlot(_props: TradeDrawerSlotProps) {
  return null;
}
