import { capitalize, formatCardAmount } from './cardAmount';
import { cardColors, signColor } from './cardColors';
import { BigAmount, CardHeader, CardImages, CardStat, CardTags, SideBadge, StatRow } from './cardPieces';
import { CardFrame } from './CardFrame';
import type { AmountFormat, TradeCardData } from './cardTypes';
import { excursionTexts, pointsText } from './tradeStats';

/** One trade: root and side, when, its net, points, size, duration, excursions, a picture and tags. */
export function TradeCard({ data, format }: { data: TradeCardData; format: AmountFormat }) {
  const colors = cardColors();
  const excursion = excursionTexts(data.mfe, data.mae);
  const title = (
    <span style={{ display: 'inline-flex', alignItems: 'center', gap: 24 }}>
      {data.title.split(' · ')[0]}
      <SideBadge side={data.side} />
    </span>
  );
  return (
    <CardFrame>
      <CardHeader
        eyebrow="Trade"
        title={title}
        below={<div style={{ color: colors.dim, fontSize: 32, marginTop: 8 }}>{capitalize(data.when)}</div>}
      />
      <BigAmount value={data.net} text={formatCardAmount(data.net, format)} />
      <StatRow>
        <CardStat small label="Puntos" value={pointsText(data.points)} color={signColor(data.points, colors)} />
        <CardStat small label="Contratos" value={data.qty} />
        <CardStat small label="Duración" value={data.duration} />
      </StatRow>
      {excursion && (
        <StatRow>
          <CardStat small label="MFE" value={excursion.mfe} color={colors.green} />
          <CardStat small label="MAE" value={excursion.mae} color={colors.red} />
        </StatRow>
      )}
      <CardImages images={data.image ? [data.image] : []} />
      <CardTags tags={data.tags} />
    </CardFrame>
  );
}
