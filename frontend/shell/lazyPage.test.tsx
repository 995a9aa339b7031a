// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { Component, Suspense, useEffect, useState, type FunctionComponent, type ReactNode } from 'react';
import { afterEach, expect, it, vi } from 'vitest';
import { lazyPage } from './lazyPage';

afterEach(cleanup);

let mounts = 0;
function Counter() {
  const [count, setCount] = useState(0);
  useEffect(() => void mounts++, []);
  return <button onClick={() => setCount(count + 1)}>{`pulsado ${count}`}</button>;
}

class Boundary extends Component<{ children: ReactNode }, { failed: string | null }> {
  state = { failed: null as string | null };
  static getDerivedStateFromError(error: Error) {
    return { failed: error.message };
  }
  render() {
    return this.state.failed ? <p>{`falló: ${this.state.failed}`}</p> : this.props.children;
  }
}

let fallbacks = 0;
function Loading() {
  fallbacks++;
  return <p>cargando</p>;
}

function Shell({ Page, tick }: { Page: FunctionComponent; tick: number }) {
  return (
    <Boundary>
      <p>{`vuelta ${tick}`}</p>
      <Suspense fallback={<Loading />}>
        <Page />
      </Suspense>
    </Boundary>
  );
}

/** A module fetch the test settles by hand. */
function deferredModule() {
  let settle!: { resolve: (module: { Counter: FunctionComponent }) => void; reject: (error: Error) => void };
  const module = new Promise<{ Counter: FunctionComponent }>((resolve, reject) => (settle = { resolve, reject }));
  return { load: vi.fn(() => module), settle };
}

it.each([
  ['fetched ahead, in before the first draw', true, true, 0],
  ['fetched ahead, still on its way at the first draw', true, false, 1],
  ['fetched when first shown', false, false, 1],
])('a page %s shows once its code is in, mounted once, and keeps its state', async (_, ahead, inFirst, shown) => {
  mounts = 0;
  fallbacks = 0;
  const { load, settle } = deferredModule();
  const Page = lazyPage(load, 'Counter');
  if (ahead) Page.prefetch();
  expect(load).toHaveBeenCalledTimes(ahead ? 1 : 0);
  if (inFirst) await act(async () => settle.resolve({ Counter }));

  const { rerender } = render(<Shell Page={Page} tick={0} />);
  if (!inFirst) {
    expect(screen.getByText('cargando')).toBeTruthy();
    await act(async () => settle.resolve({ Counter }));
  }
  fireEvent.click(screen.getByText('pulsado 0'));
  rerender(<Shell Page={Page} tick={1} />);

  expect(screen.getByText('pulsado 1')).toBeTruthy();
  expect(mounts).toBe(1);
  expect(fallbacks > 0 ? 1 : 0).toBe(shown);
  expect(load).toHaveBeenCalledTimes(1);
});

it.each([true, false])('a failed fetch (fetched ahead: %s) shows in the error boundary', async (ahead) => {
  vi.spyOn(console, 'error').mockImplementation(() => undefined);
  const { load, settle } = deferredModule();
  const Page = lazyPage(load, 'Counter');
  if (ahead) Page.prefetch();
  render(<Shell Page={Page} tick={0} />);
  await act(async () => settle.reject(new Error('chunk missing')));
  expect(await screen.findByText('falló: chunk missing')).toBeTruthy();
  vi.restoreAllMocks();
});
