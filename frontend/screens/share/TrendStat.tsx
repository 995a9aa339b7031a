// A KPI tile of the period card in the trend view: the means, the daily line over its min-to-max band and the ranges.
import { sparklinePaths, trendMeans, trendRanges, type TrendSpec } from '../dashboard/sparkline';
import { cardColors, type CardColors } from './cardColors';
import { CardStat } from './cardPieces';

const WIDTH = 420;
const HEIGHT = 110;
const MISSING = '—';

/** The card's own colour for a line drawn in a theme colour. */
function lineColor(color: string, colors: CardColors): string {
  if (color.includes('red')) return colors.red;
  if (color.includes('teal')) return colors.green;
  return colors.gold;
}

export function TrendStat({
  label,
  spec,
  format,
}: {
  label: string;
  spec: TrendSpec;
  format: (value: number) => string;
}) {
  const colors = cardColors();
  const two = spec.lines.length > 1;
  const geometry = sparklinePaths(spec, WIDTH, HEIGHT);
  const band = geometry?.band;
  const lineColors = spec.lines.map((line) => lineColor(line.color, colors));
  const means = trendMeans(spec);
  const ranges = trendRanges(spec);
  const value = means.map((mean, index) => (
    <span key={index} style={two ? { color: lineColors[index] } : undefined}>
      {index > 0 && <span style={{ color: colors.text }}> / </span>}
      {mean == null ? MISSING : format(mean)}
    </span>
  ));
  const sub = (
    <>
      {geometry && band && (
        <svg
          width="100%"
          height={HEIGHT}
          viewBox={`0 0 ${WIDTH} ${HEIGHT}`}
          preserveAspectRatio="none"
          style={{ display: 'block', marginTop: 8, marginBottom: 4 }}
        >
          <rect
            x={geometry.bandStart}
            y={geometry.y(band.hi)}
            width={WIDTH - geometry.bandStart}
            height={Math.max(0, geometry.y(band.lo) - geometry.y(band.hi))}
            fill={lineColors[0]}
            opacity={0.14}
          />
          {geometry.paths.map((path, index) => (
            <path
              key={index}
              d={path}
              fill="none"
              stroke={lineColors[index]}
              strokeWidth={3}
              strokeLinejoin="round"
              vectorEffect="non-scaling-stroke"
            />
          ))}
        </svg>
      )}
      {ranges.map(
        (range, index) =>
          range && (
            <div key={index} style={{ fontSize: 22 }}>
              {two && `${spec.lines[index]?.label}: `}mín {format(range.lo)} · máx {format(range.hi)}
            </div>
          ),
      )}
    </>
  );
  return <CardStat small label={label} value={value} sub={sub} />;
}
