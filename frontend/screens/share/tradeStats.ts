// The texts of a trade card's tiles.
import { formatNumber } from '../../data/stats/format';

const MISSING = '—';

/** Points per contract, "+" on a gain. */
export const pointsText = (points: number): string => (points > 0 ? '+' : '') + formatNumber(points);

const excursionText = (points: number | null): string => (points == null ? MISSING : `${formatNumber(points)} pts`);

/** The MFE and MAE tiles, or null when the trade has neither. */
export function excursionTexts(mfe: number | null, mae: number | null): { mfe: string; mae: string } | null {
  if (mfe == null && mae == null) return null;
  return { mfe: excursionText(mfe), mae: excursionText(mae) };
}
