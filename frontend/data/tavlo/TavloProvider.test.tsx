// @vitest-environment jsdom
import { act, cleanup, render, screen } from '@testing-library/react';
import { afterEach, expect, it, vi } from 'vitest';
import { openNodeDb } from '../../testing/testHost';
import { setSetting } from '../db/settings';
import { nodeFolderFs } from '../../testing/nodeFolderFs';
import { makeDeepchartsFolder, roundTrips, writeFills } from '../../testing/fixtures/deepchartsFolder';
import { useTavlo } from './tavloContext';
import { TavloProvider } from './TavloProvider';
import type { TavloEnv } from './tavloStore';

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

function Summary() {
  const { ready, folder, trades, accounts, accountLabel } = useTavlo();
  if (!ready) return <p>cargando</p>;
  return (
    <p>
      {folder ?? 'sin carpeta'}: {trades.length} trades, {accounts.map((a) => accountLabel(a.key)).join(', ')}
    </p>
  );
}

it('fails outside the provider', () => {
  vi.spyOn(console, 'error').mockImplementation(() => undefined);
  expect(() => render(<Summary />)).toThrow('useTavlo outside TavloProvider');
});

it('shows the trades of the stored folder once loaded and stops watching when unmounted', async () => {
  vi.spyOn(console, 'warn').mockImplementation(() => undefined);
  await openNodeDb();
  const { fillsDir } = makeDeepchartsFolder({ history: false });
  writeFills(fillsDir, 'Rithmic_ACC01_2025-03-14.fills', roundTrips(Date.UTC(2025, 2, 14, 14, 30), 2));
  await setSetting('deepcharts.folder', fillsDir);
  const fs = nodeFolderFs({ debounceMs: 20 });
  const unwatched = vi.fn();
  const env: TavloEnv = {
    desktop: true,
    demo: false,
    fs: {
      ...fs,
      async watch(path, onChange) {
        const stop = await fs.watch(path, onChange);
        return async () => (unwatched(), stop());
      },
    },
    pickFolder: async () => null,
    documentDir: async () => '/home/ana/Documentos',
    notify: () => undefined,
  };

  const { unmount } = render(
    <TavloProvider env={env}>
      <Summary />
    </TavloProvider>,
  );
  expect(screen.getByText('cargando')).toBeTruthy();
  expect(await screen.findByText(`${fillsDir}: 2 trades, ACC01 · rithmic`)).toBeTruthy();
  act(() => unmount());
  expect(unwatched).toHaveBeenCalledOnce();
});
