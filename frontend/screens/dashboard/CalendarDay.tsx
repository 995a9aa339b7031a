// The month calendar's cells, drawn as plain elements with the kit's card, group and text markup: a month is 48 of
// them, and every month or filter change draws them again.
import { Tooltip } from '@mantine/core';
import type { CSSProperties, ReactNode } from 'react';
import { formatMoney, pnlColor } from '../../data/stats/format';
import type { DailyResult } from '../../data/stats/kpis';
import { cardAttributes, dimmedXsTextAttributes, groupAttributes, textClass, textColor } from '../../widgets/kitMarkup';
import { dayTone, dayWinRate } from './calendarGrid';
import { fitsFigures } from './fitFigure';

export interface CalendarDayProps {
  date: string;
  stat?: DailyResult;
  dim: boolean;
  marker?: ReactNode;
  money?: (amount: number) => string;
  onClick?: () => void;
}

export const CELL_MIN_HEIGHT = 78;

/** A cell's amount: 13 px in a roomy cell, smaller in a narrow one, so the whole figure always shows. */
const CELL_AMOUNT_SIZE = { fontSize: 'min(13px, 13cqi)' };

const cellAttributes = (style: CSSProperties) =>
  cardAttributes(6, { ...fitsFigures, minHeight: CELL_MIN_HEIGHT, ...style });

/** A cell's amount in bold, in `color` ("dimmed" or a theme colour with its shade). */
function Amount({ color, children }: { color: string; children: ReactNode }) {
  return (
    <p className={`${textClass} num`} style={{ color: textColor(color), fontWeight: 700, ...CELL_AMOUNT_SIZE }}>
      {children}
    </p>
  );
}

/** A day's cell tinted by the sign of its result, faded outside the month shown. */
export const dayStyle = (stat: DailyResult | undefined, dim: boolean, opens: boolean): CSSProperties => {
  const tone = dayTone(stat);
  return {
    opacity: dim ? 0.35 : 1,
    cursor: opens ? 'pointer' : undefined,
    ...(tone && {
      background: `color-mix(in srgb, var(--mantine-color-${tone}-9) 35%, transparent)`,
      borderColor: `var(--mantine-color-${tone}-8)`,
    }),
  };
};

/** One date of the month calendar: its result tinted by sign, its markers and its day number. */
export function CalendarDay({ date, stat, dim, marker, money = formatMoney, onClick }: CalendarDayProps) {
  const tone = dayTone(stat);
  const cell = (
    <div {...cellAttributes(dayStyle(stat, dim, !!onClick))} onClick={onClick} data-testid={`day-${date}`}>
      <div
        {...groupAttributes({
          gap: 3,
          justify: 'space-between',
          style: { height: 'calc(1rem * var(--mantine-scale))' },
        })}
      >
        <div {...groupAttributes({ gap: 3 })}>{marker}</div>
        <p {...dimmedXsTextAttributes()}>{Number(date.slice(8, 10))}</p>
      </div>
      {stat && (
        <>
          <Amount color={tone === 'gray' ? 'dimmed' : `${tone}.4`}>{money(stat.net)}</Amount>
          <p
            className={textClass}
            style={{ color: textColor('dimmed'), fontSize: 'calc(0.625rem * var(--mantine-scale))' }}
          >
            {stat.trades} trades · {dayWinRate(stat)}%
          </p>
        </>
      )}
    </div>
  );
  return onClick ? <Tooltip label="Abrir en el journal">{cell}</Tooltip> : cell;
}

/** The last cell of a calendar row: the week's result and its trade count. */
export function WeekTotal({
  row,
  net,
  trades,
  money,
}: {
  row: number;
  net: number;
  trades: number;
  money: (amount: number) => string;
}) {
  return (
    <div {...cellAttributes({})}>
      <p {...dimmedXsTextAttributes({ whiteSpace: 'nowrap' })}>Semana {row + 1}</p>
      <Amount color={trades > 0 ? pnlColor(net) : 'dimmed'}>{trades > 0 ? money(net) : '—'}</Amount>
      {trades > 0 && <p {...dimmedXsTextAttributes()}>{trades} trades</p>}
    </div>
  );
}
