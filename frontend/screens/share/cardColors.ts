// The card palette: a fixed dark frame with the user's profit, loss and accent colours.
import { getColorPrefs } from '../../data/db/colorPrefs';

export interface CardColors {
  bg: string;
  panel: string;
  border: string;
  text: string;
  dim: string;
  gold: string;
  green: string;
  red: string;
}

/** Read at every render, so a card follows a change of the colour preferences. */
export function cardColors(): CardColors {
  const { profit, loss, accent } = getColorPrefs();
  return {
    bg: '#0d1117',
    panel: '#161b24',
    border: '#262d3a',
    text: '#e9edf3',
    dim: '#8b94a5',
    gold: accent,
    green: profit,
    red: loss,
  };
}

export const toneColor = (tone: 'up' | 'down' | undefined, colors: CardColors): string =>
  tone === 'up' ? colors.green : tone === 'down' ? colors.red : colors.text;

export const signColor = (value: number, colors: CardColors): string =>
  value > 0 ? colors.green : value < 0 ? colors.red : colors.dim;
