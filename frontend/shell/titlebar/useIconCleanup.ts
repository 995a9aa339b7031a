import { useEffect } from 'react';
import { legacyPrefNames, PREF_PREFIX } from '../../data/db/keys';
import { removePref } from '../../data/db/prefs';
import { getHost } from '../../host/host';

const DEFAULT_ICON_STYLE = 'white-black';

/** Drops the icon-style preferences of older versions; a shortcut given another style gets the program's icon back. */
export function cleanUpIconPrefs(): void {
  const shortcutKey = PREF_PREFIX + legacyPrefNames.shortcutIconStyle;
  const shortcutStyle = localStorage.getItem(shortcutKey);
  removePref(PREF_PREFIX + legacyPrefNames.iconStyle);
  removePref(shortcutKey);
  if (shortcutStyle !== null && shortcutStyle !== DEFAULT_ICON_STYLE) {
    getHost()
      .commands.resetShortcutIcon()
      .catch((error: unknown) => console.error('shortcut icon', error));
  }
}

/** Runs the clean-up once per value of `desktop`, and only on the desktop. */
export function useIconCleanup(desktop: boolean): void {
  useEffect(() => {
    if (desktop) cleanUpIconPrefs();
  }, [desktop]);
}
