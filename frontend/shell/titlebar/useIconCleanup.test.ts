// @vitest-environment jsdom
import { renderHook } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { installNodeHost } from '../../testing/testHost';
import { useIconCleanup } from './useIconCleanup';

const host = { resetShortcutIcon: vi.fn() };

describe('icon preference clean-up', () => {
  beforeEach(() => {
    localStorage.clear();
    host.resetShortcutIcon.mockReset().mockResolvedValue(undefined);
    installNodeHost().commands.resetShortcutIcon = host.resetShortcutIcon;
  });

  it.each([
    ['a shortcut style of white on black', 'white-black', 0],
    ['another shortcut style', 'gold', 1],
    ['an empty stored text', '', 1],
    ['no shortcut style', null, 0],
  ])('with %s removes both preferences and resets the shortcut icon %i times', (_case, stored, resets) => {
    localStorage.setItem('tavlo.iconStyle', 'gold');
    if (stored !== null) localStorage.setItem('tavlo.shortcutIconStyle', stored);
    renderHook(() => useIconCleanup(true));
    expect(localStorage.getItem('tavlo.iconStyle')).toBeNull();
    expect(localStorage.getItem('tavlo.shortcutIconStyle')).toBeNull();
    expect(host.resetShortcutIcon).toHaveBeenCalledTimes(resets);
  });

  it('does nothing outside the desktop and runs once per value', () => {
    localStorage.setItem('tavlo.shortcutIconStyle', 'gold');
    const { rerender } = renderHook(({ desktop }) => useIconCleanup(desktop), { initialProps: { desktop: false } });
    expect(localStorage.getItem('tavlo.shortcutIconStyle')).toBe('gold');
    rerender({ desktop: true });
    rerender({ desktop: true });
    expect(host.resetShortcutIcon).toHaveBeenCalledTimes(1);
  });

  it('logs a failed reset under "shortcut icon" and keeps the preferences removed', async () => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    host.resetShortcutIcon.mockRejectedValue('sin permiso');
    localStorage.setItem('tavlo.shortcutIconStyle', 'gold');
    renderHook(() => useIconCleanup(true));
    await vi.waitFor(() => expect(log).toHaveBeenCalledWith('shortcut icon', 'sin permiso'));
    expect(localStorage.getItem('tavlo.shortcutIconStyle')).toBeNull();
  });
});
