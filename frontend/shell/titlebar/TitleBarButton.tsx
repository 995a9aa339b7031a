import { UnstyledButton } from '@mantine/core';
import { useState, type ReactNode } from 'react';
import { TITLE_BAR_HEIGHT } from '../../widgets/titleBarHeight';

export const BUTTON_WIDTH = 46;

export interface TitleBarButtonProps {
  label: string;
  danger?: boolean;
  onClick: () => void;
  icon: ReactNode;
}

/** One window button; the label is its accessible name and its tooltip. */
export function TitleBarButton({ label, danger = false, onClick, icon }: TitleBarButtonProps) {
  const [hovered, setHovered] = useState(false);
  const background = hovered ? (danger ? '#c42b1c' : 'var(--mantine-color-dark-5)') : 'transparent';
  return (
    <UnstyledButton
      aria-label={label}
      title={label}
      onClick={onClick}
      onMouseEnter={() => setHovered(true)}
      onMouseLeave={() => setHovered(false)}
      style={{
        width: BUTTON_WIDTH,
        height: TITLE_BAR_HEIGHT,
        display: 'flex',
        alignItems: 'center',
        justifyContent: 'center',
        color: hovered && danger ? '#fff' : 'var(--mantine-color-dimmed)',
        background,
      }}
    >
      {icon}
    </UnstyledButton>
  );
}
