import { accountTexts } from './accountTexts';
import { balanceLinePoints, LINE_HEIGHT, LINE_WIDTH } from './balanceLine';
import { cardColors, signColor, toneColor, type CardColors } from './cardColors';
import { CardHeader } from './cardPieces';
import { CardFrame } from './CardFrame';
import type { AccountCardBar, AmountFormat, AccountCardData } from './cardTypes';

const barColor = (color: AccountCardBar['color'], colors: CardColors): string =>
  color === 'up' ? colors.green : color === 'down' ? colors.red : '#f08c00';

/** A prop-firm account: balance and result, the progress bar, the rule rows and the balance line. */
export function AccountCard({ data, format }: { data: AccountCardData; format: AmountFormat }) {
  const colors = cardColors();
  const texts = accountTexts(data, format.mode === 'hidden');
  const line = balanceLinePoints(data.history);
  const badges = (
    <div style={{ display: 'flex', gap: 12, marginTop: 16, flexWrap: 'wrap' }}>
      {data.badges.map((badge) => (
        <span
          key={badge}
          style={{
            color: colors.dim,
            fontSize: 24,
            padding: '6px 18px',
            border: `2px solid ${colors.border}`,
            borderRadius: 999,
          }}
        >
          {badge}
        </span>
      ))}
    </div>
  );
  return (
    <CardFrame>
      <CardHeader eyebrow="Estado de la cuenta" title={data.name} below={data.badges.length > 0 && badges} />
      <div style={{ flexShrink: 0 }}>
        <div style={{ fontSize: 130, fontWeight: 800, lineHeight: 1 }}>{texts.balance}</div>
        <div style={{ fontSize: 44, fontWeight: 700, marginTop: 12, color: signColor(data.pnl, colors) }}>
          {texts.pnl}
        </div>
      </div>
      {data.bar && texts.bar && (
        <div style={{ flexShrink: 0 }}>
          <div style={{ height: 36, borderRadius: 18, background: colors.border, overflow: 'hidden' }}>
            <div
              style={{
                width: `${Math.min(100, Math.max(3, data.bar.pct))}%`,
                height: '100%',
                borderRadius: 18,
                background: barColor(data.bar.color, colors),
              }}
            />
          </div>
          <div
            style={{
              display: 'flex',
              justifyContent: 'space-between',
              gap: 16,
              marginTop: 12,
              fontSize: 26,
              color: colors.dim,
              whiteSpace: 'nowrap',
            }}
          >
            <span>{texts.bar.left}</span>
            <span style={{ color: colors.text, fontWeight: 700 }}>{texts.bar.middle}</span>
            <span>{texts.bar.right}</span>
          </div>
        </div>
      )}
      {data.rows.length > 0 && (
        <div style={{ display: 'flex', flexDirection: 'column', gap: 14, flexShrink: 0 }}>
          {data.rows.map((row, index) => (
            <div
              key={row.label}
              style={{
                display: 'flex',
                alignItems: 'baseline',
                justifyContent: 'space-between',
                gap: 24,
                padding: '22px 32px',
                background: colors.panel,
                border: `2px solid ${colors.border}`,
                borderRadius: 24,
                whiteSpace: 'nowrap',
              }}
            >
              <span style={{ color: colors.dim, fontSize: 30 }}>{row.label}</span>
              <span>
                <span style={{ fontSize: 40, fontWeight: 700, color: toneColor(row.tone, colors) }}>
                  {texts.rows[index]?.value}
                </span>
                {texts.rows[index]?.note && (
                  <span style={{ fontSize: 24, color: colors.dim }}> · {texts.rows[index]?.note}</span>
                )}
              </span>
            </div>
          ))}
        </div>
      )}
      {line && (
        <svg
          width={LINE_WIDTH}
          height={LINE_HEIGHT}
          viewBox={`0 0 ${LINE_WIDTH} ${LINE_HEIGHT}`}
          style={{ flexShrink: 0, overflow: 'visible' }}
        >
          <polyline
            points={line}
            fill="none"
            stroke={colors.gold}
            strokeWidth={5}
            strokeLinejoin="round"
            strokeLinecap="round"
          />
        </svg>
      )}
    </CardFrame>
  );
}
