// The notebook view: the notebooks and their pages on the left, the open page on the right.
import { Box, Button, Center, Group, Loader, Stack, Title } from '@mantine/core';
import { IconPlus } from '@tabler/icons-react';
import { NotebookSidebar } from './NotebookSidebar';
import { searchTermOf, visiblePages } from './notebookView';
import { PageColumn } from './PageColumn';
import { useNotebooks } from './useNotebooks';

// A quarter of the width for the list, never so little that the hint of its search field is cut.
const COLUMNS = {
  display: 'grid',
  gridTemplateColumns: 'minmax(250px, 3fr) minmax(0, 9fr)',
  gap: 'var(--mantine-spacing-md)',
};

export function NotebooksPage() {
  const state = useNotebooks();
  const term = searchTermOf(state.search);
  const visible = visiblePages(state.pages, term, state.current);
  return (
    <Stack gap="md">
      <Group justify="space-between">
        <Title order={2}>Notebook</Title>
        <Button leftSection={<IconPlus size={16} />} disabled={!state.current} onClick={() => void state.create()}>
          Nueva página
        </Button>
      </Group>
      {state.notebooks === null ? (
        <Center h="calc(100vh - 150px)">
          <Loader />
        </Center>
      ) : (
        <Box style={COLUMNS}>
          <NotebookSidebar state={state} visible={visible} searching={term !== ''} />
          <PageColumn state={state} anyVisible={visible.length > 0} />
        </Box>
      )}
    </Stack>
  );
}
