import { Badge, Tooltip, useMantineTheme } from '@mantine/core';
import { Fragment, memo, type CSSProperties, type ReactNode } from 'react';
import type { Trade } from '../../data/deepcharts/types';
import { formatDateTime, formatMoney, formatNumber, pnlColor } from '../../data/stats/format';
import { ratingColor } from '../../journal/ratingColors';
import { groupAttributes, textColor } from '../../widgets/kitMarkup';
import { pinnedResult } from './pinnedResult';
import {
  badgeAttributes,
  badgeLabelClass,
  cellClass,
  cellStyle,
  rowAttributes,
  smallTextAttributes,
  type BadgeLook,
} from './rowMarkup';
import { TRADE_COLUMNS, type TradeColumn, type TradeColumnId } from './tradeColumns';

export const ROW_HEIGHT = 38;

const HISTORY_HINT =
  'Trade antiguo que DeepCharts ya no guarda ejecución a ejecución. Tavlo lo recupera de su historial de cuenta: el resultado y el MAE/MFE son correctos, pero no verás las entradas y salidas parciales.';

/** A tag of the trade's note as the row shows it. */
export interface RowTag {
  id: number;
  label: string;
  color: string;
}

export interface TradeRowProps {
  trade: Trade;
  accountLabel: string;
  tags: RowTag[];
  rating: number | null;
  onOpen: (id: string) => void;
  /** The columns shown, in order; every column when not given. */
  columns?: readonly TradeColumn[];
}

const rowStyle = { height: ROW_HEIGHT, cursor: 'pointer', whiteSpace: 'nowrap' } as const;
const pinnedCellStyle = { ...cellStyle, ...pinnedResult };
const accountTextStyle = { whiteSpace: 'normal', lineHeight: 1.2 } as const;
const tagGroupStyle = {
  overflow: 'hidden',
  maxWidth: 'calc(16.25rem * var(--mantine-scale))',
  height: 'calc(1.125rem * var(--mantine-scale))',
};
const noCase = { textTransform: 'none' } as const;
const tagBadgeStyle = { flexShrink: 0, textTransform: 'none' } as const;

function Cell({
  num = false,
  style = cellStyle,
  children,
}: {
  num?: boolean;
  style?: CSSProperties;
  children?: ReactNode;
}) {
  return (
    <td className={cellClass(num)} style={style}>
      {children}
    </td>
  );
}

function PlainBadge({ look, children }: { look: BadgeLook; children: ReactNode }) {
  const theme = useMantineTheme();
  return (
    <div {...badgeAttributes(theme, look)}>
      <span className={badgeLabelClass}>{children}</span>
    </div>
  );
}

const sameTags = (a: readonly RowTag[], b: readonly RowTag[]) =>
  a.length === b.length &&
  a.every((tag, i) => tag.id === b[i]!.id && tag.label === b[i]!.label && tag.color === b[i]!.color);

/**
 * One trade of the list. Drawn again only when something it shows changes: the list redraws on every refresh and
 * filter change, while most of its rows stay as they were.
 */
export const TradeRow = memo(function TradeRow({
  trade,
  accountLabel,
  tags,
  rating,
  onOpen,
  columns = TRADE_COLUMNS,
}: TradeRowProps) {
  const open = trade.status === 'open';
  const color = ratingColor(rating);
  const sideLook: BadgeLook = {
    size: 'sm',
    variant: 'light',
    color: trade.side === 'long' ? 'teal' : 'red',
    style: noCase,
  };
  const cells: Record<TradeColumnId, () => ReactNode> = {
    day: () => (
      <Cell num>
        <div {...groupAttributes({ gap: 6 })}>
          {trade.day}
          {trade.source === 'history' && (
            <Tooltip label={HISTORY_HINT} multiline w={280}>
              <Badge size="xs" variant="outline" color="gray">
                historial
              </Badge>
            </Tooltip>
          )}
        </div>
      </Cell>
    ),
    entry: () => <Cell num>{formatDateTime(trade.entryTime)}</Cell>,
    account: () => (
      <Cell>
        {/* A label such as "PA-APEX-0001 · rithmic" takes a second line rather than an ellipsis; two fit a row. */}
        <p {...smallTextAttributes(accountTextStyle, 2)}>{accountLabel}</p>
      </Cell>
    ),
    root: () => <Cell>{trade.root}</Cell>,
    side: () => (
      <Cell>
        <PlainBadge look={sideLook}>{trade.side === 'long' ? 'Long' : 'Short'}</PlainBadge>
      </Cell>
    ),
    qty: () => <Cell num>{trade.qty}</Cell>,
    entryPrice: () => <Cell num>{formatNumber(trade.entryPrice)}</Cell>,
    exitPrice: () => (
      <Cell num>
        {open ? (
          <PlainBadge look={{ size: 'sm', variant: 'dot', color: 'teal' }}>Abierto</PlainBadge>
        ) : (
          formatNumber(trade.exitPrice)
        )}
      </Cell>
    ),
    tags: () => (
      <Cell>
        {/* Tags that do not fit wrap onto a hidden second line, so the cell shows whole badges only. */}
        <div {...groupAttributes({ gap: 4, wrap: 'wrap', style: tagGroupStyle })}>
          {tags.map((tag) => (
            <PlainBadge key={tag.id} look={{ size: 'xs', variant: 'light', color: tag.color, style: tagBadgeStyle }}>
              {tag.label}
            </PlainBadge>
          ))}
        </div>
      </Cell>
    ),
    rating: () => <Cell>{color && <PlainBadge look={{ size: 'sm', color }}>{rating}</PlainBadge>}</Cell>,
    net: () => (
      <Cell num style={pinnedCellStyle}>
        <span {...smallTextAttributes({ color: textColor(pnlColor(trade.netPnl)), fontWeight: 700 })}>
          {open ? '—' : formatMoney(trade.netPnl)}
        </span>
      </Cell>
    ),
  };
  return (
    <tr {...rowAttributes} style={rowStyle} onClick={() => onOpen(trade.id)}>
      {columns.map(({ id }) => (
        <Fragment key={id}>{cells[id]()}</Fragment>
      ))}
    </tr>
  );
}, sameRow);

function sameRow(a: TradeRowProps, b: TradeRowProps): boolean {
  return (
    a.trade === b.trade &&
    a.accountLabel === b.accountLabel &&
    a.rating === b.rating &&
    a.onOpen === b.onOpen &&
    a.columns === b.columns &&
    sameTags(a.tags, b.tags)
  );
}
