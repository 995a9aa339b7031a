// The twelve KPI tiles of the summary as texts and colours.
import type { Kpis } from '../../data/stats/kpis';
import { pnlColor } from '../../data/stats/format';
import { formatHold, kpiHelp, type TileKey } from './kpiHelp';
import { fixedDecimals, meanRunText, sharePercent, shortDecimals, signedPercent } from './numberText';
import type { AlphaResult, ExcursionSummary } from './summaryTrades';

export const PROFIT = 'teal.5';
export const LOSS = 'red.5';
const MISSING = '—';

export interface TextPart {
  text: string;
  color?: string;
}

export interface TileView {
  key: TileKey;
  label: string;
  /** Parts drawn side by side with " / " between them. */
  value: TextPart[];
  color?: string;
  sub: TextPart[] | null;
  help: string;
}

export interface TileInputs {
  kpis: Kpis;
  excursion: ExcursionSummary;
  root: string | null;
  alpha: AlphaResult | null;
  rating: { mean: number | null; rated: number };
  fmt: (amount: number) => string;
}

const part = (text: string, color?: string): TextPart => (color ? { text, color } : { text });
const plain = (text: string): TextPart[] => [part(text)];

function currentStreakText(streak: number): string {
  if (streak > 0) return `${streak} G`;
  if (streak < 0) return `${-streak} P`;
  return MISSING;
}

/** A day's result and date, or a dash when the period has no such day. */
function dayTile(
  key: 'bestDay' | 'worstDay',
  label: string,
  day: { day: string; net: number } | null,
  color: string,
  fmt: (amount: number) => string,
): TileView {
  return {
    key,
    label,
    value: plain(day ? fmt(day.net) : MISSING),
    color,
    sub: day ? plain(day.day) : null,
    help: kpiHelp[key],
  };
}

export function summaryTiles({ kpis, excursion, root, alpha, rating, fmt }: TileInputs): TileView[] {
  const any = kpis.trades > 0;
  const rootName = root ?? 'activo';
  const best = kpis.bestDay && kpis.bestDay.net > 0 ? kpis.bestDay : null;
  const worst = kpis.worstDay && kpis.worstDay.net < 0 ? kpis.worstDay : null;
  return [
    {
      key: 'net',
      label: 'P&L neto',
      value: plain(fmt(kpis.net)),
      color: any ? pnlColor(kpis.net) : 'dimmed',
      sub: plain(`${kpis.trades} trades`),
      help: kpiHelp.net,
    },
    {
      key: 'winRate',
      label: 'Win rate',
      value: plain(any ? sharePercent(kpis.winRate) : MISSING),
      color: any ? undefined : 'dimmed',
      sub: plain(`${kpis.wins}G · ${kpis.losses}P`),
      help: kpiHelp.winRate,
    },
    {
      key: 'profitFactor',
      label: 'Profit factor',
      value: plain(kpis.profitFactor == null ? MISSING : shortDecimals(kpis.profitFactor, 2)),
      sub: plain(`Esperanza ${fmt(kpis.expectancy)}`),
      help: kpiHelp.profitFactor,
    },
    {
      key: 'avgWinLoss',
      label: 'Media G / P',
      value: any ? [part(fmt(kpis.avgWin), PROFIT)] : plain(MISSING),
      sub: any ? [part(fmt(kpis.avgLoss), LOSS)] : plain('Sin trades'),
      help: kpiHelp.avgWinLoss,
    },
    {
      key: 'greenDays',
      label: 'Días verdes',
      value: plain(kpis.days > 0 ? sharePercent(kpis.dayWinRate) : MISSING),
      sub: plain(`${kpis.greenDays} de ${kpis.days} días`),
      help: kpiHelp.greenDays,
    },
    {
      key: 'streaks',
      label: 'Rachas',
      value: any ? [part(String(kpis.maxWinStreak), PROFIT), part(String(kpis.maxLossStreak), LOSS)] : plain(MISSING),
      sub: any
        ? plain(
            `Media ${meanRunText(kpis.winRuns)} / ${meanRunText(kpis.lossRuns)} · actual ${currentStreakText(kpis.currentStreak)}`,
          )
        : null,
      help: kpiHelp.streaks,
    },
    dayTile('bestDay', 'Mejor día', best, PROFIT, fmt),
    dayTile('worstDay', 'Peor día', worst, LOSS, fmt),
    {
      key: 'excursion',
      label: 'MAE / MFE medio',
      value:
        excursion.n > 0
          ? [part(fixedDecimals(excursion.mae, 1), LOSS), part(fixedDecimals(excursion.mfe, 1), PROFIT)]
          : plain(MISSING),
      sub: plain(
        excursion.n > 0 ? `puntos · capturas el ${sharePercent(excursion.captured)} del MFE` : 'Sin datos de excursión',
      ),
      help: kpiHelp.excursion,
    },
    {
      key: 'drawdown',
      label: 'Drawdown máx.',
      value: plain(any ? fmt(kpis.maxDrawdown) : MISSING),
      color: kpis.maxDrawdown < 0 ? LOSS : undefined,
      sub: plain(`Duración media ${formatHold(kpis.avgHoldMs)}`),
      help: kpiHelp.drawdown,
    },
    {
      key: 'alpha',
      label: `Alfa vs ${rootName}`,
      value: plain(alpha ? signedPercent(alpha.alpha) : MISSING),
      color: pnlColor(alpha?.alpha),
      sub: plain(
        alpha
          ? `Tú ${signedPercent(alpha.mine)} · ${rootName} ${signedPercent(alpha.assetRet)}`
          : 'Pon el tamaño de la cuenta',
      ),
      help:
        kpiHelp.alpha +
        (alpha
          ? ` Aquí: ${rootName} del ${alpha.from} al ${alpha.to}.`
          : ' Necesita el tamaño de la cuenta (en Cuentas).'),
    },
    {
      key: 'rating',
      label: 'Ejecución media',
      value: plain(rating.mean == null ? MISSING : `${shortDecimals(rating.mean, 1)} / 5`),
      sub: plain(
        rating.rated > 0 ? `${rating.rated} de ${kpis.trades} trades valorados` : 'Valora tus trades en el journal',
      ),
      help: kpiHelp.rating,
    },
  ];
}
