// Browser-test page, bundled by layoutGrid.browser.test.ts only (never part of the app's build): each grid layout
// beside the kit's grid it replaces, in frames of the widths where the kit's columns change.
import { Grid, SimpleGrid } from '@mantine/core';
import '@mantine/core/styles.css';
import type { ReactNode } from 'react';
import { createRoot } from 'react-dom/client';
import '../../assets/tavlo.css';
import { ThemeRoot } from '../shell/ThemeRoot';
import { LayoutGrid, type GridLayout } from './LayoutGrid';

const cells = (count: number) => Array.from({ length: count }, (_, i) => <div key={i}>{`celda ${i}`}</div>);
const panelBreakpoints = { xs: '576px', sm: '768px', md: '992px', lg: '1250px', xl: '1408px' };

const cases: { layout: GridLayout | number; widths: number[]; kit: ReactNode; ours: ReactNode }[] = [
  {
    layout: 'tiles',
    widths: [500, 559, 560, 760, 1299, 1300],
    kit: (
      <SimpleGrid type="container" cols={{ base: 2, '560px': 3, '760px': 4, '1300px': 6 }} spacing="sm">
        {cells(6)}
      </SimpleGrid>
    ),
    ours: <LayoutGrid layout="tiles">{cells(6)}</LayoutGrid>,
  },
  {
    layout: 'figures',
    widths: [500, 520, 860, 1300],
    kit: (
      <SimpleGrid type="container" cols={{ base: 1, '520px': 2, '860px': 3, '1300px': 4 }} spacing="sm">
        {cells(4)}
      </SimpleGrid>
    ),
    ours: <LayoutGrid layout="figures">{cells(4)}</LayoutGrid>,
  },
  {
    layout: 'trade-figures',
    widths: [700, 819, 820],
    kit: (
      <SimpleGrid type="container" cols={{ base: 4, '820px': 8 }} spacing="xs">
        {cells(8)}
      </SimpleGrid>
    ),
    ours: <LayoutGrid layout="trade-figures">{cells(8)}</LayoutGrid>,
  },
  {
    layout: 'panels',
    widths: [1000, 1249, 1250, 1400],
    kit: (
      <Grid gap="md" type="container" breakpoints={panelBreakpoints}>
        <Grid.Col span={{ base: 12, lg: 7 }}>{cells(1)}</Grid.Col>
        <Grid.Col span={{ base: 12, lg: 5 }}>{cells(1)}</Grid.Col>
      </Grid>
    ),
    ours: <LayoutGrid layout="panels">{[<div key={0}>{cells(1)}</div>, <div key={1}>{cells(1)}</div>]}</LayoutGrid>,
  },
  {
    layout: 'journal',
    widths: [900, 1200],
    kit: (
      <Grid>
        <Grid.Col span={3}>{cells(1)}</Grid.Col>
        <Grid.Col span={9}>{cells(1)}</Grid.Col>
      </Grid>
    ),
    ours: <LayoutGrid layout="journal">{[<div key={0}>{cells(1)}</div>, <div key={1}>{cells(1)}</div>]}</LayoutGrid>,
  },
  {
    layout: 'status',
    widths: [900],
    kit: (
      <SimpleGrid cols={{ base: 1, lg: 2 }} spacing="md">
        {cells(3)}
      </SimpleGrid>
    ),
    ours: <LayoutGrid layout="status">{cells(3)}</LayoutGrid>,
  },
  {
    layout: 2,
    widths: [600],
    kit: <SimpleGrid cols={2}>{cells(2)}</SimpleGrid>,
    ours: <LayoutGrid layout={2}>{cells(2)}</LayoutGrid>,
  },
];

createRoot(document.getElementById('root')!).render(
  <ThemeRoot>
    {cases.flatMap(({ layout, widths, kit, ours }) =>
      widths.map((width) => (
        <div key={`${layout}-${width}`} data-case={`${layout} at ${width}px`} style={{ width, marginBottom: 24 }}>
          <div data-grid="kit">{kit}</div>
          <div data-grid="ours">{ours}</div>
        </div>
      )),
    )}
  </ThemeRoot>,
);
