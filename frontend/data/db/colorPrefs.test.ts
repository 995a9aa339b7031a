// @vitest-environment jsdom
import { act, renderHook } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { colorPresets, getColorPrefs, setColorPrefs, useColorPrefs } from './colorPrefs';
import { defaultColors } from './keys';

afterEach(() => localStorage.clear());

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
    const colorPrefs = await import('./colorPrefs');
    expect(colorPrefs.getColorPrefs()).toEqual(defaultColors);
  });
});
