import { describe, expect, it } from 'vitest';
import { colorPresets } from '../../data/db/colorPrefs';
import { buildTheme, mixHex, shadeScale } from './theme';

describe('colour scales', () => {
  it.each([
    ['#c9a84d', 255, 0.7886, '#f4edd9'],
    ['#c9a84d', 0, 0.525, '#5f5025'],
    ['#000000', 255, 0.5, '#808080'],
    ['#ffffff', 0, 0, '#ffffff'],
  ])('mixHex(%s, %i, %f) is %s', (color, level, fraction, mixed) => {
    expect(mixHex(color, level, fraction)).toBe(mixed);
  });

  it('puts the colour at its base shade with lighter shades before and darker after', () => {
    const accent = shadeScale('#c9a84d', 6);
    expect(accent).toHaveLength(10);
    expect([accent[0], accent[6], accent[9]]).toEqual(['#f4edd9', '#c9a84d', '#5f5025']);
    const profit = shadeScale('#20c997');
    expect(profit[5]).toBe('#20c997');
    const lightness = profit.map(
      (shade) => parseInt(shade.slice(1, 3), 16) + parseInt(shade.slice(3, 5), 16) + parseInt(shade.slice(5), 16),
    );
    expect([...lightness].sort((a, b) => b - a)).toEqual(lightness);
  });

  it('builds the theme from the user’s colours: accent as primary, teal and red as profit and loss', () => {
    const theme = buildTheme(colorPresets[2]!.colors);
    expect(theme.primaryColor).toBe('gold');
    expect(theme.primaryShade).toEqual({ light: 7, dark: 6 });
    expect(theme.colors?.gold?.[6]).toBe('#748ffc');
    expect(theme.colors?.teal?.[5]).toBe('#339af0');
    expect(theme.colors?.red?.[5]).toBe('#ff922b');
    expect(theme.fontFamily).toBe('Inter, "Segoe UI", system-ui, sans-serif');
  });
});
