// @vitest-environment jsdom
import { MantineProvider } from '@mantine/core';
import { act, cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { UpdateBanner } from './UpdateBanner';
import { checkForUpdate } from './updateStore';

const backup = vi.hoisted(() => ({ backupBeforeUpdate: vi.fn(async (_version: string) => undefined) }));
vi.mock('../../data/backup/backup', () => backup);

const offered = { rid: 7, currentVersion: '0.5.1', version: '0.6.0', date: null, body: null, rawJson: {} };

// The desktop host's injected bridge: the updater's check, its download channel (each pull takes the next batch,
// waiting for one when none is queued) and the restart.
const host = await vi.hoisted(async () => {
  const { injectDesktopBridge } = await import('../../testing/desktopBridge');
  const state = {
    check: (): unknown => null,
    calls: [] as Array<[string, unknown]>,
    batches: [] as unknown[][],
    waiting: null as ((batch: unknown[]) => void) | null,
    push(batch: unknown[]) {
      if (state.waiting) {
        state.waiting(batch);
        state.waiting = null;
      } else {
        state.batches.push(batch);
      }
    },
  };
  injectDesktopBridge(async (cmd: string, payload?: unknown) => {
    state.calls.push([cmd, payload]);
    if (cmd === 'plugin:updater|check') return state.check();
    if (cmd === 'plugin:updater|download_and_install') return { channel: 3 };
    if (cmd === 'plugin:__channel|fetch') {
      const next = state.batches.shift();
      return next ?? new Promise((resolve) => (state.waiting = resolve));
    }
    return null;
  });
  return state;
});

const renderBanner = () =>
  render(
    <MantineProvider>
      <UpdateBanner />
    </MantineProvider>,
  );

const hostCalls = (cmd: string) => host.calls.filter(([name]) => name === cmd);

describe('UpdateBanner', () => {
  beforeEach(async () => {
    host.check = () => null;
    await checkForUpdate();
    Object.assign(host, { calls: [], batches: [], waiting: null });
    backup.backupBeforeUpdate.mockClear();
  });
  afterEach(() => {
    cleanup();
    vi.useRealTimers();
  });

  it('stays silent while the feed cannot be reached and shows up at the next scheduled check', async () => {
    vi.useFakeTimers();
    const errors = vi.spyOn(console, 'error');
    host.check = () => {
      throw 'Could not resolve host';
    };
    renderBanner();
    await act(() => vi.advanceTimersByTimeAsync(10_000));
    expect(hostCalls('plugin:updater|check')).toHaveLength(1);
    expect(screen.queryByTestId('update-banner')).toBeNull();
    expect(errors).not.toHaveBeenCalled();

    host.check = () => offered;
    await act(() => vi.advanceTimersByTimeAsync(900_000));
    expect(screen.getByText('Hay una versión nueva de Tavlo: 0.6.0')).toBeTruthy();
    expect(screen.getByText('Tus datos no se tocan; antes de instalar se hace una copia de seguridad.')).toBeTruthy();
  });

  it('copies, downloads with a progress bar and restarts; a failure offers Reintentar, which copies again', async () => {
    renderBanner();
    host.check = () => offered;
    await act(() => checkForUpdate());

    host.push([
      { event: 'Started', data: { contentLength: 200 } },
      { event: 'Progress', data: { chunkLength: 50 } },
    ]);
    fireEvent.click(screen.getByRole('button', { name: 'Actualizar ahora' }));
    await screen.findByText('Descargando e instalando… Tavlo se reiniciará solo.');
    await waitFor(() => expect(screen.getByRole('progressbar').getAttribute('aria-valuenow')).toBe('25'));
    expect(backup.backupBeforeUpdate).toHaveBeenCalledWith('0.5.1');
    expect(hostCalls('plugin:updater|download_and_install')).toEqual([
      ['plugin:updater|download_and_install', { rid: 7 }],
    ]);
    expect(hostCalls('plugin:process|restart')).toHaveLength(0);

    act(() => host.push([{ event: 'Finished' }, { event: 'Done' }]));
    await waitFor(() => expect(hostCalls('plugin:process|restart')).toHaveLength(1));

    // The restart did not happen (here the fake host ignores it); the next try fails on the signature.
    cleanup();
    renderBanner();
    host.push([{ event: 'Failed', data: { message: 'la firma del paquete no es válida; no se ha instalado' } }]);
    fireEvent.click(screen.getByRole('button', { name: 'Actualizar ahora' }));
    await screen.findByText('No se pudo actualizar: la firma del paquete no es válida; no se ha instalado');
    expect(backup.backupBeforeUpdate).toHaveBeenCalledTimes(2);

    fireEvent.click(screen.getByRole('button', { name: 'Reintentar' }));
    await waitFor(() => expect(backup.backupBeforeUpdate).toHaveBeenCalledTimes(3));
  });
});
