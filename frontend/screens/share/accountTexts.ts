// The account card's texts, with every amount hidden in the hidden mode.
import { accountMoney, formatCardAmount, HIDDEN, hideAmountRuns } from './cardAmount';
import type { AccountCardData } from './cardTypes';

export interface AccountTexts {
  balance: string;
  pnl: string;
  bar: { left: string; middle: string; right: string } | null;
  rows: Array<{ value: string; note: string | null }>;
}

export function accountTexts(data: AccountCardData, hidden: boolean): AccountTexts {
  const hide = (text: string) => (hidden ? hideAmountRuns(text) : text);
  return {
    balance: accountMoney(data.balance, hidden),
    pnl: formatCardAmount(data.pnl, { mode: hidden ? 'hidden' : 'usd', size: null }),
    bar: data.bar && {
      left: hide(data.bar.left),
      middle: `${Math.round(data.bar.pct)} %`,
      right: hide(data.bar.right),
    },
    // A hidden amount also hides the row's note, which speaks of the same money.
    rows: data.rows.map((row) =>
      hidden && row.money ? { value: HIDDEN, note: null } : { value: row.value, note: row.note ?? null },
    ),
  };
}
