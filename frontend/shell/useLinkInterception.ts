import { useEffect } from 'react';
import { openUrl } from './hostCommands';
import { interceptHttpsLinks } from './linkInterception';

export function useLinkInterception(enabled: boolean): void {
  useEffect(() => (enabled ? interceptHttpsLinks(document, openUrl) : undefined), [enabled]);
}
