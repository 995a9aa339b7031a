import { RingProgress } from '@mantine/core';
import { memo, type ReactNode } from 'react';
import { HelpTip } from '../../widgets/HelpTip';
import type { TrendSpec } from './sparkline';
import { Sparkline, TrendMeans } from './Sparkline';
import type { TileView } from './summaryTiles';
import { TextParts } from './TextParts';
import { figureSize, fitsFigures } from './fitFigure';
import {
  cardAttributes,
  dimmedXsTextAttributes,
  groupAttributes,
  sizedTextAttributes,
  stackAttributes,
  textClass,
  textColor,
} from '../../widgets/kitMarkup';

// The tiles are drawn as plain elements with the kit's card, group and text markup: the summary draws a dozen of
// them with every page visit. Labels, figures and sub-texts wrap or shrink in a narrow tile rather than end in "…".
function TileLabel({ label, help, meanLabel }: { label: string; help: string; meanLabel?: string }) {
  return (
    <div {...groupAttributes({ gap: 4, align: 'flex-start', style: { minWidth: '0rem' } })}>
      <p {...dimmedXsTextAttributes({ fontWeight: 600, minWidth: '0rem' })}>
        <span className={textClass} data-inherit="true" style={{ textTransform: 'uppercase' }}>
          {label}
        </span>
        {meanLabel && (
          <span {...sizedTextAttributes('xs', { fontWeight: 400 })}>
            {' · '}
            {meanLabel}
          </span>
        )}
      </p>
      <HelpTip text={help} size={13} />
    </div>
  );
}

/** A tile's figure in bold, in `color` when it has one. */
function Figure({ color, size, children }: { color?: string; size: number; children: ReactNode }) {
  const style = { fontWeight: 700, ...(color && { color: textColor(color) }), ...figureSize(size) };
  return (
    <p className={`${textClass} num`} style={style}>
      {children}
    </p>
  );
}

function TileBody({ tile }: { tile: TileView }) {
  return (
    <>
      <Figure color={tile.color} size={24}>
        <TextParts parts={tile.value} />
      </Figure>
      {tile.sub && (
        <p {...dimmedXsTextAttributes()}>
          <TextParts parts={tile.sub} />
        </p>
      )}
    </>
  );
}

function TileCard({ tile, children }: { tile: TileView; children: ReactNode }) {
  return (
    <div {...cardAttributes('md', fitsFigures)} data-testid={`kpi-${tile.key}`}>
      {children}
    </div>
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
      <div {...groupAttributes({ gap: 'xs', justify: 'space-between' })}>
        <div {...stackAttributes(0, { minWidth: '0rem' })}>
          <TileLabel label={tile.label} help={tile.help} />
          <TileBody tile={tile} />
        </div>
        <RingProgress size={44} thickness={5} roundCaps sections={sections} />
      </div>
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
      <Figure color={single ? tile.color : undefined} size={single ? 24 : 20}>
        <TrendMeans spec={spec} />
      </Figure>
      <Sparkline spec={spec} />
    </TileCard>
  );
});
