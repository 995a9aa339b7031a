// @vitest-environment jsdom
import { MantineProvider } from '@mantine/core';
import { act, cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { TitleBar } from './TitleBar';

// The desktop host's injected bridge, answering window calls from `windowState`.
const windowState = await vi.hoisted(async () => {
  const { injectDesktopBridge } = await import('../../testing/desktopBridge');
  const state = { maximized: false, failing: false, calls: [] as string[] };
  injectDesktopBridge(async (cmd: string) => {
    state.calls.push(cmd);
    if (state.failing) throw 'ventana no disponible';
    if (cmd === 'plugin:window|is_maximized') return state.maximized;
    if (cmd === 'plugin:event|listen') return 7;
    return null;
  });
  return state;
});

const resize = (maximized: boolean) =>
  act(async () => {
    windowState.maximized = maximized;
    window.__TAVLO_IPC__!.onEvent('window:resized', { width: 800, height: 600, maximized });
  });

const renderBar = async () => {
  const view = render(
    <MantineProvider defaultColorScheme="dark">
      <TitleBar />
    </MantineProvider>,
  );
  await waitFor(() => expect(windowState.calls).toContain('plugin:event|listen'));
  return view;
};

describe('TitleBar', () => {
  beforeEach(() => {
    Object.assign(windowState, { maximized: false, failing: false, calls: [] });
  });
  afterEach(cleanup);

  it('turns Maximizar into Restaurar whenever a resize finds the window maximised, and back', async () => {
    await renderBar();
    expect(screen.getByLabelText('Maximizar')).toBeTruthy();
    await resize(true);
    await waitFor(() => expect(screen.getByLabelText('Restaurar').getAttribute('title')).toBe('Restaurar'));
    await resize(false);
    await waitFor(() => expect(screen.getByLabelText('Maximizar')).toBeTruthy());
  });

  it('starts maximised when the window already is, and stops listening at unmount', async () => {
    windowState.maximized = true;
    const view = await renderBar();
    await waitFor(() => expect(screen.getByLabelText('Restaurar')).toBeTruthy());
    view.unmount();
    await waitFor(() => expect(windowState.calls).toContain('plugin:event|unlisten'));
  });

  it('sends each button and strip gesture to its window call', async () => {
    await renderBar();
    windowState.calls = [];
    fireEvent.click(screen.getByLabelText('Minimizar'));
    fireEvent.click(screen.getByLabelText('Maximizar'));
    fireEvent.click(screen.getByLabelText('Cerrar'));
    const strip = screen.getByTestId('titlebar-drag');
    // A press and release without moving, then a double click: no move, one maximise.
    fireEvent.mouseDown(strip, { button: 0, detail: 1 });
    fireEvent.mouseUp(strip, { button: 0, detail: 1 });
    fireEvent.mouseMove(strip, { buttons: 0 });
    fireEvent.mouseDown(strip, { button: 0, detail: 2 });
    fireEvent.mouseMove(strip, { buttons: 1 });
    fireEvent.mouseUp(strip, { button: 0, detail: 2 });
    // A press that moves with the button held moves the window once; so does one that leaves the strip at once.
    fireEvent.mouseDown(strip, { button: 0, detail: 1 });
    fireEvent.mouseMove(strip, { buttons: 1 });
    fireEvent.mouseMove(strip, { buttons: 1 });
    fireEvent.mouseDown(strip, { button: 0, detail: 1 });
    fireEvent.mouseLeave(strip, { buttons: 1 });
    fireEvent.mouseDown(strip, { button: 2, detail: 1 });
    fireEvent.mouseMove(strip, { buttons: 2 });
    await waitFor(() =>
      expect(windowState.calls).toEqual([
        'plugin:window|minimize',
        'plugin:window|toggle_maximize',
        'plugin:window|close',
        'plugin:window|internal_toggle_maximize',
        'plugin:window|start_dragging',
        'plugin:window|start_dragging',
      ]),
    );
  });

  it('keeps its state when a window call fails', async () => {
    await renderBar();
    windowState.failing = true;
    await resize(true);
    fireEvent.click(screen.getByLabelText('Maximizar'));
    await waitFor(() => expect(windowState.calls.at(-1)).toBe('plugin:window|toggle_maximize'));
    expect(screen.getByLabelText('Maximizar')).toBeTruthy();
  });

  it('leaves the three buttons uncovered and colours them on hover', async () => {
    await renderBar();
    expect(screen.getByTestId('titlebar-drag').style.right).toBe('138px');
    const close = screen.getByLabelText('Cerrar');
    const minimise = screen.getByLabelText('Minimizar');
    fireEvent.mouseEnter(close);
    fireEvent.mouseEnter(minimise);
    expect([close.style.color, close.style.background]).toEqual(['rgb(255, 255, 255)', 'rgb(196, 43, 28)']);
    expect([minimise.style.color, minimise.style.background]).toEqual([
      'var(--mantine-color-dimmed)',
      'var(--mantine-color-dark-5)',
    ]);
    fireEvent.mouseLeave(close);
    expect([close.style.color, close.style.background]).toEqual(['var(--mantine-color-dimmed)', 'transparent']);
  });
});
