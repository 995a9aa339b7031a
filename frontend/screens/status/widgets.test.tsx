// @vitest-environment jsdom
import { MantineProvider } from '@mantine/core';
import { cleanup, render, screen } from '@testing-library/react';
import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import { stubLayout } from '../../testing/jsdomLayout';
import { KpiTile } from './KpiTile';
import { StatusRow } from './StatusRow';

beforeAll(stubLayout);
afterEach(cleanup);

describe('KpiTile', () => {
  it('gives a text label its full text as title, and a help mark only with help', () => {
    render(
      <MantineProvider>
        <KpiTile label="Beneficio neto del periodo" value="$1234,50" sub="12 trades" help="Suma de los resultados." />
        <KpiTile label={<b>Win rate</b>} value="55 %" />
      </MantineProvider>,
    );
    expect(screen.getByTitle('Beneficio neto del periodo').textContent).toBe('Beneficio neto del periodo');
    expect(screen.getByText('12 trades')).toBeTruthy();
    expect(screen.getAllByLabelText('Suma de los resultados.')).toHaveLength(1);
    expect(screen.getByText('Win rate').closest('p')?.getAttribute('title')).toBeNull();
  });
});

describe('StatusRow', () => {
  it.each<[string | undefined, string]>([
    ['umbral fijo', '$3000,00 · umbral fijo'],
    [undefined, '$3000,00'],
  ])('writes the value with the note %s', (note, text) => {
    render(
      <MantineProvider>
        <StatusRow label="Hasta el drawdown" value="$3000,00" note={note} color="teal" help="Lo que puedes perder." />
      </MantineProvider>,
    );
    expect(screen.getByText('$3000,00').closest('p')?.textContent).toBe(text);
    expect(screen.getByLabelText('Lo que puedes perder.')).toBeTruthy();
  });
});
