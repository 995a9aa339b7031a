import { useMemo } from 'react';
import { useTavlo } from '../../data/tavlo';
import { assetRoots } from './assetRoots';

/** The roots of all the provider's trades (hidden accounts' too), ascending by character code. */
export function useAssetRoots(): string[] {
  const { trades } = useTavlo();
  return useMemo(() => assetRoots(trades), [trades]);
}
