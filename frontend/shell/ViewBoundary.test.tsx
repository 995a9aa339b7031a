// @vitest-environment jsdom
import { MantineProvider } from '@mantine/core';
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import type { ReactElement } from 'react';
import { afterEach, beforeEach, expect, it, vi } from 'vitest';
import { stubLayout } from '../testing/jsdomLayout';
import { navigate, useView, type ViewId } from '../navigation/navigation';
import { ViewBoundary } from './ViewBoundary';

let tradesFails = true;
const pages: Partial<Record<ViewId, () => ReactElement>> = {
  dashboard: () => <p>panel</p>,
  trades: () => {
    if (tradesFails) throw new Error('Invalid time value');
    return <p>operaciones</p>;
  },
  accounts: () => <p>cuentas</p>,
};

function Shell() {
  const { view, seq } = useView();
  const Page = pages[view]!;
  return (
    <MantineProvider>
      <nav>
        <button onClick={() => navigate('accounts')}>Cuentas</button>
      </nav>
      <ViewBoundary view={view} navigationSeq={seq}>
        <Page />
      </ViewBoundary>
    </MantineProvider>
  );
}

beforeEach(() => {
  stubLayout();
  tradesFails = true;
  // React reports the caught error on the console as well; the boundary's own log is what matters here.
  vi.spyOn(console, 'error').mockImplementation(() => undefined);
});
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
  act(() => navigate('dashboard'));
});

it('shows what went wrong in a throwing view while the navigation around it keeps working', () => {
  render(<Shell />);
  act(() => navigate('trades'));

  expect(screen.getByText('Esta vista no se ha podido mostrar')).toBeTruthy();
  expect(screen.getByText('Error: Invalid time value')).toBeTruthy();
  expect(console.error).toHaveBeenCalledWith('view trades', expect.any(Error), expect.any(String));

  fireEvent.click(screen.getByText('Cuentas'));
  expect(screen.getByText('cuentas')).toBeTruthy();
  expect(screen.queryByTestId('view-failure')).toBeNull();

  act(() => navigate('trades'));
  fireEvent.click(screen.getByText('Ir al panel'));
  expect(screen.getByText('panel')).toBeTruthy();
});

it('gives the view a fresh try on "Reintentar" and when it is opened again', () => {
  render(<Shell />);
  act(() => navigate('trades'));
  tradesFails = false;
  fireEvent.click(screen.getByText('Reintentar'));
  expect(screen.getByText('operaciones')).toBeTruthy();

  tradesFails = true;
  act(() => navigate('trades'));
  expect(screen.getByTestId('view-failure')).toBeTruthy();
  tradesFails = false;
  act(() => navigate('trades'));
  expect(screen.getByText('operaciones')).toBeTruthy();
});
