import { Box } from '@mantine/core';
import { forwardRef } from 'react';

interface ImpactDotProps {
  color: string;
  size?: number;
  /** A faint white ring keeps the dot visible on a background of its own colour. */
  ring?: boolean;
}

export const ImpactDot = forwardRef<HTMLSpanElement, ImpactDotProps>(function ImpactDot(
  { color, size = 8, ring, ...rest },
  ref,
) {
  return (
    <Box
      component="span"
      ref={ref}
      {...rest}
      style={{
        display: 'inline-block',
        flexShrink: 0,
        width: size,
        height: size,
        borderRadius: '50%',
        background: color,
        boxShadow: ring ? '0 0 0 1px rgba(255, 255, 255, 0.35)' : undefined,
      }}
    />
  );
});
