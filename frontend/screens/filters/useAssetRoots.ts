import { useTavlo } from '../../data/tavlo';
import { assetRoots } from './assetRoots';

// One list per trades list, shared by every filter that mounts while it is current; the trades list keeps it alive.
const rootsByTrades = new WeakMap<readonly unknown[], string[]>();

/** The roots of all the provider's trades (hidden accounts' too), ascending by character code. */
export function useAssetRoots(): string[] {
  const { trades } = useTavlo();
  let roots = rootsByTrades.get(trades);
  if (!roots) {
    roots = assetRoots(trades);
    rootsByTrades.set(trades, roots);
  }
  return roots;
}
