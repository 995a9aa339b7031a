import { Box, Tooltip } from '@mantine/core';
import { IconCircleFilled, IconMinus, IconTrendingDown, IconTrendingUp } from '@tabler/icons-react';
import type { NewsEdge } from '../../data/news/types';
import { edgeTooltip } from './edgeText';

function EdgeIcon({ verdict, size }: { verdict: NewsEdge['verdict']; size: number }) {
  switch (verdict) {
    case 'better':
      return <IconTrendingUp size={size} color="var(--mantine-color-teal-5)" />;
    case 'worse':
      return <IconTrendingDown size={size} color="var(--mantine-color-red-5)" />;
    case 'neutral':
      return <IconMinus size={size} color="var(--mantine-color-dimmed)" />;
    case 'few':
      return <IconCircleFilled size={size - 4} color="var(--mantine-color-dark-3)" />;
  }
}

/** How the user's days with this event went, as an icon with the figures in its tooltip. */
export function EdgeBadge({ edge, size = 16 }: { edge: NewsEdge | undefined; size?: number }) {
  if (!edge) return null;
  return (
    <Tooltip label={edgeTooltip(edge)} multiline w={300}>
      <Box
        component="span"
        data-verdict={edge.verdict}
        style={{ display: 'inline-flex', alignItems: 'center', justifyContent: 'center' }}
      >
        <EdgeIcon verdict={edge.verdict} size={size} />
      </Box>
    </Tooltip>
  );
}
