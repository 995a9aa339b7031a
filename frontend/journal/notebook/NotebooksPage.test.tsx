// @vitest-environment jsdom
import { MantineProvider } from '@mantine/core';
import { cleanup, render, screen } from '@testing-library/react';
import { StrictMode } from 'react';
import { afterEach, beforeEach, expect, it } from 'vitest';
import type { Db } from '../../data/db/db';
import { stubLayout } from '../../testing/jsdomLayout';
import { openNodeDb } from '../../testing/testHost';
import { NotebooksPage } from './NotebooksPage';

let db: Db;
beforeEach(async () => {
  stubLayout();
  localStorage.clear();
  ({ db } = await openNodeDb());
});
afterEach(() => {
  cleanup();
});

it('makes a single "General" on first use, even when mounted twice at once', async () => {
  render(
    <StrictMode>
      <MantineProvider>
        <NotebooksPage />
      </MantineProvider>
    </StrictMode>,
  );
  await screen.findByText('Sin páginas en esta libreta.');
  expect(await db.select('SELECT name, color FROM notebooks')).toEqual([{ name: 'General', color: '#C9A84C' }]);
});
