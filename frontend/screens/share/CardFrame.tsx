// The 1080 x 1920 "story" frame every share card is drawn in. Inter ships with the program so that a card looks the
// same on every machine; only the weights the cards use are loaded.
import '@fontsource/inter/latin-400.css';
import '@fontsource/inter/latin-600.css';
import '@fontsource/inter/latin-700.css';
import '@fontsource/inter/latin-800.css';
import type { ReactNode } from 'react';
import { cardColors } from './cardColors';

export const CARD_WIDTH = 1080;
export const CARD_HEIGHT = 1920;
/** The frame's inner margin; the content is CARD_WIDTH - 2 * CARD_PADDING wide. */
export const CARD_PADDING = 72;

export function CardFrame({ children }: { children: ReactNode }) {
  const colors = cardColors();
  return (
    <div
      data-share-card=""
      style={{
        width: CARD_WIDTH,
        height: CARD_HEIGHT,
        boxSizing: 'border-box',
        padding: CARD_PADDING,
        display: 'flex',
        flexDirection: 'column',
        gap: 40,
        overflow: 'hidden',
        background: `radial-gradient(1200px 900px at 50% -10%, #1d2433 0%, ${colors.bg} 60%)`,
        backgroundColor: colors.bg,
        color: colors.text,
        fontFamily: "Inter, 'Segoe UI', sans-serif",
        lineHeight: 1.2,
        textAlign: 'left',
      }}
    >
      {children}
      <div style={{ marginTop: 'auto', display: 'flex', alignItems: 'center', gap: 16, flexShrink: 0 }}>
        <img src="/tavlo-mark.svg" width={44} height={44} alt="" />
        <span style={{ color: colors.dim, fontSize: 30, letterSpacing: 6 }}>TAVLO</span>
      </div>
    </div>
  );
}
