import { Card, Group, RingProgress, Stack, Text } from '@mantine/core';
import type { ReactNode } from 'react';
import { HelpTip } from '../status/HelpTip';
import type { TrendSpec } from './sparkline';
import { Sparkline, TrendMeans } from './Sparkline';
import type { TileView } from './summaryTiles';
import { TextParts } from './TextParts';

function TileLabel({ label, help }: { label: string; help: string }) {
  return (
    <Group gap={4} wrap="nowrap" miw={0}>
      <Text size="xs" c="dimmed" tt="uppercase" fw={600} truncate miw={0} title={label}>
        {label}
      </Text>
      <HelpTip text={help} size={13} />
    </Group>
  );
}

function TileBody({ tile }: { tile: TileView }) {
  return (
    <>
      <Text fw={700} fz={24} c={tile.color} className="num" truncate>
        <TextParts parts={tile.value} />
      </Text>
      {tile.sub && (
        <Text size="xs" c="dimmed" truncate>
          <TextParts parts={tile.sub} />
        </Text>
      )}
    </>
  );
}

function TileCard({ tile, children }: { tile: TileView; children: ReactNode }) {
  return (
    <Card withBorder padding="md" radius="md" data-testid={`kpi-${tile.key}`}>
      {children}
    </Card>
  );
}

/** One KPI of the summary: label with its help, the figure and the line under it. */
export function SummaryTile({ tile }: { tile: TileView }) {
  return (
    <TileCard tile={tile}>
      <TileLabel label={tile.label} help={tile.help} />
      <TileBody tile={tile} />
    </TileCard>
  );
}

/** The win rate with a ring split into winners and losers; a dark ring without trades. */
export function WinRateTile({ tile, winRate, traded }: { tile: TileView; winRate: number; traded: boolean }) {
  const sections = traded
    ? [
        { value: winRate * 100, color: 'teal.5' },
        { value: 100 - winRate * 100, color: 'red.5' },
      ]
    : [{ value: 100, color: 'dark.4' }];
  return (
    <TileCard tile={tile}>
      <Group justify="space-between" wrap="nowrap" gap="xs">
        <Stack gap={0} miw={0}>
          <TileLabel label={tile.label} help={tile.help} />
          <TileBody tile={tile} />
        </Stack>
        <RingProgress size={44} thickness={5} roundCaps sections={sections} />
      </Group>
    </TileCard>
  );
}

/** A KPI in the trend view: its means as the figure and the daily line instead of the sub-text. */
export function TrendTile({ tile, spec, help }: { tile: TileView; spec: TrendSpec; help: string }) {
  return (
    <TileCard tile={tile}>
      <TileLabel label={`${tile.label} · ${spec.meanLabel ?? 'media diaria'}`} help={help} />
      <Text fw={700} fz={24} className="num" truncate>
        <TrendMeans spec={spec} />
      </Text>
      <Sparkline spec={spec} />
    </TileCard>
  );
}
