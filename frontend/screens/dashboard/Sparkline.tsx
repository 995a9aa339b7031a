import { Text } from '@mantine/core';
import { Fragment } from 'react';
import { sparklinePaths, trendMeans, trendRanges, type TrendSpec } from './sparkline';

/** The mean of each line; with two lines each in its line's colour. */
export function TrendMeans({ spec }: { spec: TrendSpec }) {
  const means = trendMeans(spec);
  if (means.every((mean) => mean == null)) return <>—</>;
  const coloured = spec.lines.length > 1;
  return (
    <>
      {means.map((mean, i) => (
        <Fragment key={i}>
          {i > 0 && ' / '}
          <span style={coloured ? { color: spec.lines[i]?.color } : undefined}>
            {mean == null ? '—' : spec.format(mean)}
          </span>
        </Fragment>
      ))}
    </>
  );
}

const WIDTH = 200;
const HEIGHT = 40;

/** The daily line of a KPI over its min-to-max band and dotted mean, with the range of each line under it. */
export function Sparkline({ spec }: { spec: TrendSpec }) {
  const geometry = sparklinePaths(spec, WIDTH, HEIGHT);
  if (!geometry?.band) {
    return (
      <Text size="xs" c="dimmed">
        Hacen falta al menos 2 días con trades
      </Text>
    );
  }
  const { paths, y, bandStart, band } = geometry;
  const color = spec.lines[0]?.color;
  const top = y(band.hi);
  const ranges = trendRanges(spec);
  return (
    <div data-testid="sparkline">
      <svg
        viewBox={`0 0 ${WIDTH} ${HEIGHT}`}
        preserveAspectRatio="none"
        width="100%"
        height={HEIGHT}
        overflow="visible"
        aria-hidden
        style={{ display: 'block', marginTop: 6 }}
      >
        <rect
          x={bandStart}
          y={top}
          width={WIDTH - bandStart}
          height={Math.max(1, y(band.lo) - top)}
          fill={color}
          fillOpacity={0.12}
        />
        <line
          x1={bandStart}
          x2={WIDTH}
          y1={y(band.mean)}
          y2={y(band.mean)}
          stroke={color}
          strokeOpacity={0.8}
          strokeDasharray="1 3"
          vectorEffect="non-scaling-stroke"
        />
        {paths.map((path, i) => (
          <path
            key={i}
            d={path}
            fill="none"
            stroke={spec.lines[i]?.color}
            strokeWidth={1.6}
            strokeLinejoin="round"
            vectorEffect="non-scaling-stroke"
          />
        ))}
      </svg>
      {ranges.map((range, i) =>
        range == null ? null : (
          <Text key={i} size="xs" c="dimmed" mt={i === 0 ? 4 : 0}>
            {spec.lines.length > 1 && <span style={{ color: spec.lines[i]?.color }}>{spec.lines[i]?.label}: </span>}
            Mín. <b>{spec.format(range.lo)}</b> · Máx. <b>{spec.format(range.hi)}</b>
          </Text>
        ),
      )}
    </div>
  );
}
