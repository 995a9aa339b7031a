import { Card, Group, RingProgress, Stack, Text } from '@mantine/core';
import { memo, type ReactNode } from 'react';
import { HelpTip } from '../../widgets/HelpTip';
import type { TrendSpec } from './sparkline';
import { Sparkline, TrendMeans } from './Sparkline';
import type { TileView } from './summaryTiles';
import { TextParts } from './TextParts';
import { figureSize, fitsFigures } from './fitFigure';

// Labels, figures and sub-texts wrap or shrink in a narrow tile rather than end in "…".
function TileLabel({ label, help, meanLabel }: { label: string; help: string; meanLabel?: string }) {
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

function TileBody({ tile }: { tile: TileView }) {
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

function TileCard({ tile, children }: { tile: TileView; children: ReactNode }) {
  return (
    <Card withBorder padding="md" radius="md" data-testid={`kpi-${tile.key}`} style={fitsFigures}>
      {children}
    </Card>
  );
}

/** One KPI of the summary: label with its help, the figure and the line under it. */
export const SummaryTile = memo(function SummaryTile({ tile }: { tile: TileView }) {
  return (
    <TileCard tile={tile}>
      <TileLabel label={tile.label} help={tile.help} />
      <TileBody tile={tile} />
    </TileCard>
  );
});

/** The win rate with a ring split into winners and losers; a dark ring without trades. */
export const WinRateTile = memo(function WinRateTile({
  tile,
  winRate,
  traded,
}: {
  tile: TileView;
  winRate: number;
  traded: boolean;
}) {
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
});

/**
 * A KPI in the trend view: its means as the figure (smaller, and in their lines' colours, when there are several)
 * and the daily line instead of the sub-text.
 */
export const TrendTile = memo(function TrendTile({
  tile,
  spec,
  help,
}: {
  tile: TileView;
  spec: TrendSpec;
  help: string;
}) {
  const single = spec.lines.length === 1;
  return (
    <TileCard tile={tile}>
      <TileLabel label={tile.label} meanLabel={spec.meanLabel ?? 'media diaria'} help={help} />
      <Text fw={700} c={single ? tile.color : undefined} className="num" style={figureSize(single ? 24 : 20)}>
        <TrendMeans spec={spec} />
      </Text>
      <Sparkline spec={spec} />
    </TileCard>
  );
});
