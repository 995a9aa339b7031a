import { Box, Text } from '@mantine/core';
import type { ReactNode } from 'react';

/** One titled part of a note's journal: tags, rating, text or photos. */
export function NoteSection({ title, children }: { title: string; children: ReactNode }) {
  return (
    <Box>
      <Text size="sm" fw={600} mb="xs">
        {title}
      </Text>
      {children}
    </Box>
  );
}
