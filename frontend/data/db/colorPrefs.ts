// The user's result and accent colours: stored per installation, read by the theme and the share cards.
import { useSyncExternalStore } from 'react';
import { isDemo } from './db';
import { defaultColors, prefNames, type ColorPrefs } from './keys';
import { prefStore } from './prefStore';

export const colorPresets: ReadonlyArray<{ label: string; colors: ColorPrefs }> = [
  { label: 'Tavlo', colors: defaultColors },
  { label: 'Clásico', colors: { profit: '#2fb344', loss: '#e03131', accent: '#c9a84d' } },
  { label: 'Azul / naranja', colors: { profit: '#339af0', loss: '#ff922b', accent: '#748ffc' } },
  { label: 'Menta / rosa', colors: { profit: '#38d9a9', loss: '#f06595', accent: '#9775fa' } },
  { label: 'Mono', colors: { profit: '#e9ecef', loss: '#868e96', accent: '#adb5bd' } },
];

const HEX_COLOR = /^#[0-9a-f]{6}$/i;

/** "#" and six hexadecimal digits, either case: the only colour text the program stores. */
export const isHexColor = (text: string) => HEX_COLOR.test(text);

// A member that is no "#rrggbb" keeps its default: the theme is built from these at every start, and a stored
// null (restored from the database each time) would otherwise break the page for good.
function parseColors(text: string | null): ColorPrefs {
  if (text === null) return defaultColors;
  let stored: unknown;
  try {
    stored = JSON.parse(text);
  } catch {
    return defaultColors;
  }
  if (typeof stored !== 'object' || stored === null) return defaultColors;
  const colors = { ...defaultColors };
  for (const member of ['profit', 'loss', 'accent'] as const) {
    const value = (stored as Record<string, unknown>)[member];
    if (typeof value === 'string' && isHexColor(value)) colors[member] = value;
  }
  return colors;
}

const colorStore = prefStore(prefNames.colors, parseColors);

/** The current colours; the same object until the stored text changes. The demo always shows the defaults. */
export const getColorPrefs = (): ColorPrefs => (isDemo ? defaultColors : colorStore.get());

export const setColorPrefs = (colors: ColorPrefs): void => colorStore.set(colors);

/** The current colours; the component renders again after every change. */
export const useColorPrefs = () => useSyncExternalStore(colorStore.subscribe, getColorPrefs);
