// The user's result and accent colours and the interface theme built from them.
import { Card, createTheme, Paper, Tooltip, type MantineColorsTuple, type MantineThemeOverride } from '@mantine/core';
import { useSyncExternalStore } from 'react';
import { isDemo } from '../../data/db/db';
import { defaultColors, prefNames, type ColorPrefs } from '../../data/db/keys';
import { prefStore } from '../../data/db/prefStore';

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

/** `color` ("#rrggbb") moved by `fraction` towards the grey `level` (0 black, 255 white). */
export function mixHex(color: string, level: number, fraction: number): string {
  const value = parseInt(color.slice(1, 7), 16);
  return (
    '#' +
    [value >> 16, (value >> 8) & 0xff, value & 0xff]
      .map((channel) => Math.floor(channel + (level - channel) * fraction + 0.5))
      .map((channel) => channel.toString(16).padStart(2, '0'))
      .join('')
  );
}

/** Ten shades from lightest (0) to darkest (9) with `color` itself at `base`. */
export function shadeScale(color: string, base = 5): MantineColorsTuple {
  return Array.from({ length: 10 }, (_, shade) => {
    if (shade < base) return mixHex(color, 255, ((base - shade) / (base + 1)) * 0.92);
    if (shade > base) return mixHex(color, 0, ((shade - base) / (10 - base)) * 0.7);
    return color;
  }) as unknown as MantineColorsTuple;
}

/** The interface theme: the accent is the primary colour, teal and red follow the profit and loss colours. */
export function buildTheme(colors: ColorPrefs): MantineThemeOverride {
  return createTheme({
    primaryColor: 'gold',
    primaryShade: { light: 7, dark: 6 },
    colors: {
      gold: shadeScale(colors.accent, 6),
      teal: shadeScale(colors.profit, 5),
      red: shadeScale(colors.loss, 5),
    },
    fontFamily: 'Inter, "Segoe UI", system-ui, sans-serif',
    defaultRadius: 'md',
    components: {
      Card: Card.extend({ defaultProps: { withBorder: true, radius: 'lg', padding: 'lg' } }),
      Paper: Paper.extend({ defaultProps: { radius: 'lg' } }),
      Tooltip: Tooltip.extend({
        styles: {
          tooltip: {
            background: 'var(--mantine-color-dark-5)',
            color: 'var(--mantine-color-gray-2)',
            border: '1px solid var(--mantine-color-dark-3)',
          },
        },
      }),
    },
  });
}
