// @vitest-environment jsdom
// The summary's plain tiles must look exactly like the kit's Card, Group, Stack and Text they stand for: same
// classes, data attributes and style declarations, under the app's theme.
import { Card, Group, RingProgress, Stack, Text } from '@mantine/core';
import type { ReactElement, ReactNode } from 'react';
import { beforeAll, describe, expect, it } from 'vitest';
import { stubMediaQueries } from '../../testing/jsdomLayout';
import { themedLook } from '../../testing/kitLook';
import { HelpTip } from '../../widgets/HelpTip';
import { figureSize, fitsFigures } from './fitFigure';
import type { TrendSpec } from './sparkline';
import { Sparkline, TrendMeans } from './Sparkline';
import { SummaryTile, TrendTile, WinRateTile } from './SummaryTile';
import type { TileView } from './summaryTiles';
import { TextParts } from './TextParts';

// The tiles as the kit draws them.
function KitLabel({ label, help, meanLabel }: { label: string; help: string; meanLabel?: string }) {
  return (
    <Group gap={4} wrap="nowrap" miw={0} align="flex-start">
      <Text size="xs" c="dimmed" fw={600} miw={0}>
        <Text span inherit tt="uppercase">
          {label}
        </Text>
        {meanLabel && (
          <Text span size="xs" fw={400}>
            {' · '}
            {meanLabel}
          </Text>
        )}
      </Text>
      <HelpTip text={help} size={13} />
    </Group>
  );
}

function KitBody({ tile }: { tile: TileView }) {
  return (
    <>
      <Text fw={700} c={tile.color} className="num" style={figureSize(24)}>
        <TextParts parts={tile.value} />
      </Text>
      {tile.sub && (
        <Text size="xs" c="dimmed">
          <TextParts parts={tile.sub} />
        </Text>
      )}
    </>
  );
}

function KitCard({ tile, children }: { tile: TileView; children: ReactNode }) {
  return (
    <Card withBorder padding="md" radius="md" data-testid={`kpi-${tile.key}`} style={fitsFigures}>
      {children}
    </Card>
  );
}

const SECTIONS = [
  { value: 60, color: 'teal.5' },
  { value: 40, color: 'red.5' },
];

const tile = (view: Partial<TileView>): TileView => ({
  key: 'net',
  label: 'P&L neto',
  value: [{ text: '$1.234,56' }],
  sub: null,
  help: 'Lo ganado menos lo perdido',
  ...view,
});

const spec = (lines: number): TrendSpec => ({
  days: ['2026-11-23', '2026-11-24'],
  format: (value) => `${value}`,
  lines: Array.from({ length: lines }, (_, i) => ({ color: i ? 'red.5' : 'teal.5', values: [1, 2] })),
  means: Array.from({ length: lines }, () => 1.5),
});

const drawn = (element: ReactElement) =>
  themedLook(<div data-testid="tile">{element}</div>, (container) => container.querySelector('[data-testid=tile] > *'));

describe('summary tiles', () => {
  beforeAll(() => stubMediaQueries(true));

  it.each([
    [
      'a coloured figure with its sub-text',
      tile({ color: 'teal.5', sub: [{ text: '12 trades' }, { text: '3', color: 'red.5' }] }),
    ],
    ['a plain figure without sub-text', tile({})],
  ])('draws %s as the kit does', (_, view) => {
    expect(drawn(<SummaryTile tile={view} />)).toEqual(
      drawn(
        <KitCard tile={view}>
          <KitLabel label={view.label} help={view.help} />
          <KitBody tile={view} />
        </KitCard>,
      ),
    );
  });

  it('draws the win rate beside its ring as the kit does', () => {
    const view = tile({ key: 'winRate', sub: [{ text: '12 / 8' }] });
    expect(drawn(<WinRateTile tile={view} winRate={0.6} traded />)).toEqual(
      drawn(
        <KitCard tile={view}>
          <Group justify="space-between" wrap="nowrap" gap="xs">
            <Stack gap={0} miw={0}>
              <KitLabel label={view.label} help={view.help} />
              <KitBody tile={view} />
            </Stack>
            <RingProgress size={44} thickness={5} roundCaps sections={SECTIONS} />
          </Group>
        </KitCard>,
      ),
    );
  });

  it.each([
    ['one line in the tile colour', 1],
    ['several lines', 2],
  ])('draws a trend tile of %s as the kit does', (_, lines) => {
    const view = tile({ color: 'teal.5' });
    const trend = spec(lines);
    const single = lines === 1;
    expect(drawn(<TrendTile tile={view} spec={trend} help="media" />)).toEqual(
      drawn(
        <KitCard tile={view}>
          <KitLabel label={view.label} meanLabel="media diaria" help="media" />
          <Text fw={700} c={single ? view.color : undefined} className="num" style={figureSize(single ? 24 : 20)}>
            <TrendMeans spec={trend} />
          </Text>
          <Sparkline spec={trend} />
        </KitCard>,
      ),
    );
  });
});
