import { useEffect } from 'react';
import { navigate } from '../navigation/navigation';

/** A desktop user without a DeepCharts folder lands on the accounts view once the trading data is ready. */
export function useAccountsFirst(isDesktop: boolean, ready: boolean, folder: string | null): void {
  useEffect(() => {
    if (isDesktop && ready && !folder) navigate('accounts');
    // eslint-disable-next-line react-hooks/exhaustive-deps -- only a change of `ready` decides: connecting a folder later must not move the user
  }, [ready]);
}
