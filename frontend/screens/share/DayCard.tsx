import { capitalize, formatCardAmount } from './cardAmount';
import { cardColors, signColor } from './cardColors';
import { BigAmount, CardHeader, CardImages, CardStat, CardTags, SideBadge, StatRow } from './cardPieces';
import { CardFrame } from './CardFrame';
import type { AmountFormat, DayCardData, DayTradeRow } from './cardTypes';
import { dayListRows } from './dayList';

function TradeLine({ row, format }: { row: DayTradeRow; format: AmountFormat }) {
  const colors = cardColors();
  return (
    <div
      style={{
        display: 'flex',
        alignItems: 'center',
        gap: 24,
        padding: '16px 28px',
        background: colors.panel,
        border: `2px solid ${colors.border}`,
        borderRadius: 18,
        fontSize: 32,
        whiteSpace: 'nowrap',
      }}
    >
      <span style={{ color: colors.dim }}>{row.time}</span>
      <span style={{ fontWeight: 600 }}>{row.symbol}</span>
      <SideBadge side={row.side} />
      <span style={{ marginLeft: 'auto', fontWeight: 700, color: signColor(row.net, colors) }}>
        {formatCardAmount(row.net, format)}
      </span>
    </div>
  );
}

/** A trading day: its net, count, win rate, best trade, the trades themselves, pictures and tags. */
export function DayCard({ data, format }: { data: DayCardData; format: AmountFormat }) {
  const colors = cardColors();
  const { rows, more } = dayListRows(data.list);
  return (
    <CardFrame>
      <CardHeader eyebrow="Resumen del día" title={capitalize(data.title)} hypothetical={data.hypothetical} />
      <BigAmount value={data.net} text={formatCardAmount(data.net, format)} />
      <StatRow>
        <CardStat label="Trades" value={data.trades} />
        <CardStat label="Win rate" value={`${Math.round(data.winRate * 100)}%`} />
        {data.best != null && (
          <CardStat
            label="Mejor trade"
            value={formatCardAmount(data.best, format)}
            color={signColor(data.best, colors)}
          />
        )}
      </StatRow>
      {rows.length > 0 && (
        <div style={{ display: 'flex', flexDirection: 'column', gap: 12, flexShrink: 0 }}>
          {rows.map((row, index) => (
            <TradeLine key={index} row={row} format={format} />
          ))}
          {more > 0 && <div style={{ color: colors.dim, fontSize: 26 }}>y {more} más</div>}
        </div>
      )}
      <CardImages images={data.images} />
      <CardTags tags={data.tags} />
    </CardFrame>
  );
}
