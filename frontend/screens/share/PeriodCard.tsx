import { shortDecimals } from '../dashboard/numberText';
import { capitalize, formatCardAmount, HIDDEN, hideAmountRuns } from './cardAmount';
import { cardColors, signColor, toneColor } from './cardColors';
import { BigAmount, CardHeader, CardStat, StatRow } from './cardPieces';
import { CardFrame } from './CardFrame';
import { CardMonth } from './CardMonth';
import type { AmountFormat, KpiTileSpec, PeriodCardData } from './cardTypes';
import { TrendStat } from './TrendStat';

const MISSING = '—';

/** A tile as the dashboard wrote it; only a money tile is touched, and only to hide its amounts. */
function ValueStat({ tile, hidden }: { tile: KpiTileSpec; hidden: boolean }) {
  const colors = cardColors();
  const value = tile.parts.map((part, index) => (
    <span key={index} style={{ color: toneColor(part.tone, colors) }}>
      {index > 0 && <span style={{ color: colors.text }}> / </span>}
      {hidden && tile.money && part.text !== MISSING ? HIDDEN : part.text}
    </span>
  ));
  const sub = hidden && tile.subMoney && tile.sub ? hideAmountRuns(tile.sub) : tile.sub;
  return <CardStat small label={tile.label} value={value} sub={sub} />;
}

function PeriodTiles({ data, hidden }: { data: PeriodCardData; hidden: boolean }) {
  const trend = data.view === 'trend';
  return (
    <div
      style={{
        display: 'grid',
        gridTemplateColumns: `repeat(${trend ? 2 : 3}, minmax(0, 1fr))`,
        gap: 18,
        flexShrink: 0,
      }}
    >
      {data.tiles.map((tile) =>
        trend && tile.trend ? (
          <TrendStat
            key={tile.label}
            label={tile.label}
            spec={tile.trend}
            format={hidden && tile.money ? () => HIDDEN : tile.trend.format}
          />
        ) : (
          <ValueStat key={tile.label} tile={tile} hidden={hidden} />
        ),
      )}
    </div>
  );
}

function MonthStats({ data, format }: { data: PeriodCardData; format: AmountFormat }) {
  const colors = cardColors();
  const { kpis } = data;
  const best = kpis.bestDay;
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 24, flexShrink: 0 }}>
      <StatRow>
        <CardStat small label="Win rate" value={`${Math.round(kpis.winRate * 100)}%`} />
        <CardStat
          small
          label="Profit factor"
          value={kpis.profitFactor == null ? MISSING : shortDecimals(kpis.profitFactor, 2)}
        />
      </StatRow>
      <StatRow>
        <CardStat small label="Días verdes" value={`${kpis.greenDays}/${kpis.days}`} />
        <CardStat small label="Trades" value={kpis.trades} />
      </StatRow>
      <StatRow>
        <CardStat
          small
          label="Mejor día"
          value={best ? formatCardAmount(best.net, format) : MISSING}
          color={best ? signColor(best.net, colors) : undefined}
        />
        <CardStat small label="Racha máx." value={`${kpis.maxWinStreak}G · ${kpis.maxLossStreak}P`} />
      </StatRow>
    </div>
  );
}

/** A period's or a month's results: the net, then the dashboard's tiles or the month's figures and calendar. */
export function PeriodCard({ data, format }: { data: PeriodCardData; format: AmountFormat }) {
  const colors = cardColors();
  const hidden = format.mode === 'hidden';
  const trend = data.view === 'trend';
  return (
    <CardFrame>
      <CardHeader eyebrow={data.eyebrow} title={capitalize(data.title)} hypothetical={data.hypothetical} />
      <BigAmount value={data.kpis.net} text={formatCardAmount(data.kpis.net, format)} />
      {data.kpiOnly ? (
        <>
          <div style={{ color: colors.dim, fontSize: 32, marginTop: -16, flexShrink: 0 }}>
            P&L neto · {data.kpis.trades} trades{trend && ' · evolución (media por día, mínimo y máximo)'}
          </div>
          <PeriodTiles data={data} hidden={hidden} />
        </>
      ) : (
        data.calendarMonth && (
          <>
            <MonthStats data={data} format={format} />
            <CardMonth
              year={data.calendarMonth.year}
              month={data.calendarMonth.month}
              days={data.days}
              format={format}
            />
          </>
        )
      )}
    </CardFrame>
  );
}
