import { SimpleGrid, Stack, Text } from '@mantine/core';
import type { ReactNode } from 'react';

/** A titled block of the editor with its fields in three columns. */
export function Section({ title, children, note }: { title: string; children: ReactNode; note?: ReactNode }) {
  return (
    <Stack gap="xs">
      <Text fw={600}>{title}</Text>
      {/* Labels and descriptions differ in height; the fields of a row line up at the bottom. */}
      <SimpleGrid cols={3} spacing="md" verticalSpacing="sm" style={{ alignItems: 'end' }}>
        {children}
      </SimpleGrid>
      {note}
    </Stack>
  );
}
