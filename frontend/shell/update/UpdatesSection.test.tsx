// @vitest-environment jsdom
import { MantineProvider } from '@mantine/core';
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { DEMO_OPEN_EVENT } from '../demo/openDemoDialog';
import { UpdatesSection } from './UpdatesSection';

// The desktop host's injected bridge: the running version and the updater's check.
const host = await vi.hoisted(async () => {
  const { injectDesktopBridge } = await import('../../testing/desktopBridge');
  const state = { check: (): unknown => null };
  injectDesktopBridge(async (cmd: string) => {
    if (cmd === 'plugin:app|version') return '0.5.1';
    if (cmd === 'plugin:updater|check') return state.check();
    return null;
  });
  return state;
});

const renderSection = async () => {
  const view = render(
    <MantineProvider>
      <UpdatesSection />
    </MantineProvider>,
  );
  await screen.findByText('Versión 0.5.1');
  return view;
};

const clickVersion = (times: number) => {
  for (let i = 0; i < times; i++) fireEvent.click(screen.getByText('Versión 0.5.1'));
};

describe('UpdatesSection', () => {
  const opened = vi.fn();
  beforeEach(() => {
    opened.mockClear();
    window.addEventListener(DEMO_OPEN_EVENT, opened);
  });
  afterEach(() => {
    window.removeEventListener(DEMO_OPEN_EVENT, opened);
    cleanup();
  });

  it('opens the demo dialog at every fifth click on the version', async () => {
    await renderSection();
    clickVersion(4);
    expect(opened).not.toHaveBeenCalled();
    clickVersion(1);
    expect(opened).toHaveBeenCalledTimes(1);
    clickVersion(4);
    expect(opened).toHaveBeenCalledTimes(1);
    clickVersion(1);
    expect(opened).toHaveBeenCalledTimes(2);
  });

  it('starts counting again when the section is shown again', async () => {
    const first = await renderSection();
    clickVersion(4);
    first.unmount();
    await renderSection();
    clickVersion(4);
    expect(opened).not.toHaveBeenCalled();
  });

  it.each([
    [
      'an update',
      () => ({ rid: 1, currentVersion: '0.5.1', version: '0.6.0', date: null, body: null, rawJson: {} }),
      'Hay una versión nueva (0.6.0): tienes el aviso arriba.',
    ],
    ['none', () => null, 'Tienes la última versión.'],
    [
      'a failure',
      () => {
        throw 'no se pudo conectar con el servidor de actualizaciones';
      },
      'No se pudo comprobar: no se pudo conectar con el servidor de actualizaciones',
    ],
  ])('tells the result of a manual check finding %s', async (_case, answer, line) => {
    host.check = answer;
    await renderSection();
    expect(
      screen.getByText('Tavlo busca actualizaciones solo al abrirse, cada 15 minutos y al volver a la ventana.'),
    ).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Buscar actualizaciones' }));
    await waitFor(() => expect(screen.getByText(line)).toBeTruthy());
  });
});
