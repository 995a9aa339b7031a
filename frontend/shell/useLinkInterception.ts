import { useEffect } from 'react';
import { getHost } from '../host/host';
import { interceptHttpsLinks } from './linkInterception';

export function useLinkInterception(enabled: boolean): void {
  useEffect(
    () => (enabled ? interceptHttpsLinks(document, (url) => getHost().commands.openUrl(url)) : undefined),
    [enabled],
  );
}
