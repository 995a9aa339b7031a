// The interface theme built from the user's colours.
import {
  Card,
  Combobox,
  createTheme,
  Paper,
  Tooltip,
  type MantineColorsTuple,
  type MantineThemeOverride,
} from '@mantine/core';
import type { ColorPrefs } from '../../data/db/keys';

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
      // A list's options are drawn when it opens, not with every field on the page.
      Combobox: Combobox.extend({ defaultProps: { keepMounted: false } }),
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
