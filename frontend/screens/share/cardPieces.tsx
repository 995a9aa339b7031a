// The pieces the share cards are built from: header, big amount, stat tiles, side and perfect-mode badges, images and tags.
import type { CSSProperties, ReactNode } from 'react';
import { cardColors, signColor } from './cardColors';
import { useFitWidth } from './useFitWidth';
import type { Side, TagChip } from './cardTypes';

const oneLine: CSSProperties = { whiteSpace: 'nowrap', overflow: 'hidden', textOverflow: 'ellipsis' };

export function PerfectBadge() {
  const { gold } = cardColors();
  return (
    <div style={{ marginTop: 18 }}>
      <span
        style={{
          display: 'inline-block',
          padding: '8px 22px',
          border: `2px solid ${gold}`,
          borderRadius: 999,
          color: gold,
          fontSize: 26,
          fontWeight: 700,
          letterSpacing: 2,
          textTransform: 'uppercase',
        }}
      >
        Modo perfecto · hipotético
      </span>
    </div>
  );
}

/** The eyebrow, the title and the perfect-mode mark; `below` goes under the title. */
export function CardHeader({
  eyebrow,
  title,
  hypothetical = false,
  below,
}: {
  eyebrow: string;
  title: ReactNode;
  hypothetical?: boolean;
  below?: ReactNode;
}) {
  const { gold } = cardColors();
  return (
    <div style={{ flexShrink: 0 }}>
      <div style={{ color: gold, fontSize: 30, fontWeight: 700, letterSpacing: 4, textTransform: 'uppercase' }}>
        {eyebrow}
      </div>
      <div style={{ fontSize: 56, fontWeight: 700, marginTop: 8, ...oneLine }}>{title}</div>
      {below}
      {hypothetical && <PerfectBadge />}
    </div>
  );
}

export function BigAmount({ value, text }: { value: number; text: string }) {
  const fit = useFitWidth<HTMLDivElement>(150, text);
  return (
    <div
      ref={fit}
      style={{
        fontSize: 150,
        fontWeight: 800,
        lineHeight: 1,
        color: signColor(value, cardColors()),
        flexShrink: 0,
        ...oneLine,
      }}
    >
      {text}
    </div>
  );
}

export interface CardStatProps {
  label: string;
  value: ReactNode;
  color?: string;
  sub?: ReactNode;
  small?: boolean;
}

/** A labelled tile that shares its row equally with its neighbours. */
export function CardStat({ label, value, color, sub, small = false }: CardStatProps) {
  const colors = cardColors();
  const fit = useFitWidth<HTMLDivElement>(small ? 44 : 52, value);
  return (
    <div
      style={{
        flex: '1 1 0',
        minWidth: 0,
        boxSizing: 'border-box',
        background: colors.panel,
        border: `2px solid ${colors.border}`,
        borderRadius: 28,
        padding: small ? '24px 24px' : '28px 32px',
      }}
    >
      <div
        style={{
          color: colors.dim,
          fontSize: small ? 22 : 26,
          fontWeight: 600,
          letterSpacing: 2,
          textTransform: 'uppercase',
          ...oneLine,
        }}
      >
        {label}
      </div>
      <div
        ref={fit}
        style={{ fontSize: small ? 44 : 52, fontWeight: 800, marginTop: 8, color: color ?? colors.text, ...oneLine }}
      >
        {value}
      </div>
      {sub != null && <div style={{ color: colors.dim, fontSize: 22, marginTop: 6, ...oneLine }}>{sub}</div>}
    </div>
  );
}

/** Tiles side by side, 24 pixels apart. */
export const StatRow = ({ children }: { children: ReactNode }) => (
  <div style={{ display: 'flex', gap: 24, flexShrink: 0 }}>{children}</div>
);

export function SideBadge({ side }: { side: Side }) {
  const colors = cardColors();
  const color = side === 'long' ? colors.green : colors.red;
  return (
    <span
      style={{
        display: 'inline-block',
        padding: '6px 18px',
        border: `2px solid ${color}88`,
        borderRadius: 999,
        color,
        fontSize: 24,
        fontWeight: 700,
        lineHeight: 1.2,
        flexShrink: 0,
      }}
    >
      {side === 'long' ? 'LONG' : 'SHORT'}
    </span>
  );
}

/** One equal column per image, filling the height left above the tags and the footer. */
export function CardImages({ images }: { images: readonly string[] }) {
  const colors = cardColors();
  if (images.length === 0) return null;
  return (
    <div
      style={{
        flex: '1 1 0',
        minHeight: 0,
        display: 'grid',
        gridTemplateColumns: `repeat(${images.length}, minmax(0, 1fr))`,
        gap: 16,
      }}
    >
      {images.map((url, index) => (
        <div
          key={index}
          style={{
            borderRadius: 24,
            border: `2px solid ${colors.border}`,
            background: colors.panel,
            overflow: 'hidden',
            minHeight: 0,
          }}
        >
          <img
            src={url}
            alt=""
            style={{ width: '100%', height: '100%', objectFit: 'cover', objectPosition: 'center', display: 'block' }}
            // A picture that cannot load leaves its cell empty rather than showing a broken-image mark.
            onError={(event) => (event.currentTarget.style.visibility = 'hidden')}
          />
        </div>
      ))}
    </div>
  );
}

export function CardTags({ tags }: { tags: readonly TagChip[] }) {
  if (tags.length === 0) return null;
  return (
    <div style={{ display: 'flex', flexWrap: 'wrap', gap: 16, flexShrink: 0 }}>
      {tags.map((tag, index) => (
        <span
          key={index}
          style={{
            padding: '10px 24px',
            borderRadius: 999,
            fontSize: 32,
            fontWeight: 600,
            color: tag.color,
            background: `${tag.color}22`,
            border: `2px solid ${tag.color}66`,
          }}
        >
          {tag.name}
        </span>
      ))}
    </div>
  );
}
