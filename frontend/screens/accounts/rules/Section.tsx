import { SimpleGrid, Stack, Text } from '@mantine/core';
import type { ReactNode } from 'react';

/** A titled block of the editor with its fields in three columns. */
export function Section({ title, children, note }: { title: string; children: ReactNode; note?: ReactNode }) {
  return (
    <Stack gap="xs">
      <Text fw={600}>{title}</Text>
      <SimpleGrid cols={3} spacing="md" verticalSpacing="sm">
        {children}
      </SimpleGrid>
      {note}
    </Stack>
  );
}
