// The notebook view: the notebooks and their pages on the left, the open page on the right.
import { Button, Center, Grid, Group, Loader, Stack, Title } from '@mantine/core';
import { IconPlus } from '@tabler/icons-react';
import { NotebookSidebar } from './NotebookSidebar';
import { searchTermOf, visiblePages } from './notebookView';
import { PageColumn } from './PageColumn';
import { useNotebooks } from './useNotebooks';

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
        <Grid columns={12}>
          <Grid.Col span={3}>
            <NotebookSidebar state={state} visible={visible} searching={term !== ''} />
          </Grid.Col>
          <Grid.Col span={9}>
            <PageColumn state={state} anyVisible={visible.length > 0} />
          </Grid.Col>
        </Grid>
      )}
    </Stack>
  );
}
