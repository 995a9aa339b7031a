// Number texts of the findings: whole dollars, shares and points.
import { formatMoney } from '../../../data/stats/format';
import { fixedDecimals } from '../numberText';

export { sharePercent } from '../numberText';

/** "$1234", "-$12.345": whole dollars, signed by the unrounded value. */
export const formatWholeMoney = (value: number): string => formatMoney(value, 0);

/** Points with exactly one decimal: "12,5". */
export const formatPoints = (value: number): string => fixedDecimals(value, 1);
