// @vitest-environment jsdom
import { act, renderHook } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { defaultColors } from '../../data/db/keys';
import { buildTheme, colorPresets, getColorPrefs, mixHex, setColorPrefs, shadeScale, useColorPrefs } from './theme';

afterEach(() => localStorage.clear());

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

describe('colour store', () => {
  it.each([
    [null, defaultColors],
    ['{"profit":"#2fb344","loss":"#e03131"}', { profit: '#2fb344', loss: '#e03131', accent: '#c9a84d' }],
    ['not json', defaultColors],
    ['{"profit":null,"loss":"#123456","accent":"gold"}', { ...defaultColors, loss: '#123456' }],
  ])('reads %s as the colours over the defaults', (text, colors) => {
    if (text !== null) localStorage.setItem('tavlo.colors', text);
    expect(getColorPrefs()).toEqual(colors);
  });

  it('gives the same object until the stored text changes, and re-renders subscribers on a change', () => {
    expect(getColorPrefs()).toBe(getColorPrefs());
    const { result } = renderHook(() => useColorPrefs());
    const mono = colorPresets[4]!.colors;
    act(() => setColorPrefs(mono));
    expect(result.current).toEqual(mono);
    expect(localStorage.getItem('tavlo.colors')).toBe(JSON.stringify(mono));
  });

  it('shows the defaults in demo mode whatever is stored', async () => {
    vi.resetModules();
    localStorage.setItem('tavloDemo', '1');
    localStorage.setItem('tavlo.colors', JSON.stringify(colorPresets[3]!.colors));
    const theme = await import('./theme');
    expect(theme.getColorPrefs()).toEqual(defaultColors);
  });
});
