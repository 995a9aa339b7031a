// The month grid of the month card: one cell per day, tinted by the sign of its result.
import type { DailyResult } from '../../data/stats/kpis';
import { monthPrefix } from '../dashboard/calendarGrid';
import { formatCardAmount } from './cardAmount';
import { cardColors, signColor } from './cardColors';
import type { AmountFormat } from './cardTypes';
import { monthCells } from './monthCells';
import { pad2 } from '../../data/format/pad2';

const HEADINGS = ['L', 'M', 'X', 'J', 'V', 'S', 'D'];
const COLUMNS = 'repeat(7, minmax(0, 1fr))';

const hiddenMark = (net: number): string => (net > 0 ? '▲' : net < 0 ? '▼' : '•');

export function CardMonth({
  year,
  month,
  days,
  format,
}: {
  year: number;
  month: number;
  days: readonly DailyResult[];
  format: AmountFormat;
}) {
  const colors = cardColors();
  const prefix = monthPrefix(year, month);
  const byDay = new Map(days.map((day) => [day.day, day.net]));
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 12, flexShrink: 0 }}>
      <div style={{ display: 'grid', gridTemplateColumns: COLUMNS, gap: 12 }}>
        {HEADINGS.map((heading) => (
          <div key={heading} style={{ color: colors.dim, fontSize: 24, fontWeight: 600, textAlign: 'center' }}>
            {heading}
          </div>
        ))}
      </div>
      <div style={{ display: 'grid', gridTemplateColumns: COLUMNS, gap: 12 }}>
        {monthCells(year, month).map((day, index) => {
          if (day == null) return <div key={index} />;
          const net = byDay.get(`${prefix}-${pad2(day)}`);
          const tint = net == null ? null : signColor(net, colors);
          return (
            <div
              key={index}
              style={{
                height: 96,
                boxSizing: 'border-box',
                borderRadius: 16,
                padding: '8px 10px',
                background: tint ? `${tint}2e` : colors.panel,
                border: `2px solid ${tint ? `${tint}88` : colors.border}`,
                display: 'flex',
                flexDirection: 'column',
              }}
            >
              <div style={{ color: colors.dim, fontSize: 20, textAlign: 'right' }}>{day}</div>
              {net != null && (
                <div
                  style={{
                    color: tint!,
                    fontSize: 20,
                    fontWeight: 700,
                    textAlign: 'center',
                    marginTop: 'auto',
                    marginBottom: 'auto',
                    whiteSpace: 'nowrap',
                  }}
                >
                  {format.mode === 'hidden' ? hiddenMark(net) : formatCardAmount(net, format)}
                </div>
              )}
            </div>
          );
        })}
      </div>
    </div>
  );
}
