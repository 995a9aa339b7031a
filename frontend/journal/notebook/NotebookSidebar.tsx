// The list column: the notebooks with their controls, the search, and the visible pages.
import { ActionIcon, Box, Card, ColorSwatch, Group, ScrollArea, Stack, Text, TextInput, Tooltip } from '@mantine/core';
import { IconChevronDown, IconChevronUp, IconPencil, IconPlus, IconSearch, IconTrash } from '@tabler/icons-react';
import type { CSSProperties, MouseEvent, ReactNode } from 'react';
import { NotebookDialog } from './NotebookDialog';
import type { Notebook, PageSummary } from '../../data/notebook/notebookStore';
import { pageDate, UNTITLED } from './notebookView';
import type { NotebooksState } from './useNotebooks';

const LIGHTER = 'var(--mantine-color-dark-5)';
const keepFromRow = (event: MouseEvent) => event.stopPropagation();

/** A clickable row of the column, lit when it is the chosen one. */
function SidebarRow({
  gap,
  testId,
  lit,
  style,
  onClick,
  children,
}: {
  gap: number;
  testId: string;
  lit: boolean;
  style?: CSSProperties;
  onClick: () => void;
  children: ReactNode;
}) {
  return (
    <Group
      gap={gap}
      wrap="nowrap"
      px={8}
      py={6}
      data-testid={testId}
      style={{ borderRadius: 8, cursor: 'pointer', background: lit ? LIGHTER : undefined, ...style }}
      onClick={onClick}
    >
      {children}
    </Group>
  );
}

function NotebookRow({
  state,
  notebook,
  index,
  highlighted,
}: {
  state: NotebooksState;
  notebook: Notebook;
  index: number;
  highlighted: boolean;
}) {
  const count = state.pages.filter((page) => page.notebook_id === notebook.id).length;
  const last = (state.notebooks?.length ?? 0) - 1;
  return (
    <SidebarRow gap={6} testId="notebook-row" lit={highlighted} onClick={() => state.choose(notebook.id)}>
      <ColorSwatch color={notebook.color} size={10} withShadow={false} />
      <Text size="sm" fw={600} truncate="end" flex={1}>
        {notebook.name}
      </Text>
      <Text size="xs" c="dimmed">
        {count}
      </Text>
      <Group gap={0} wrap="nowrap" onClick={keepFromRow}>
        <Tooltip label="Subir">
          <ActionIcon
            size="sm"
            variant="subtle"
            color="gray"
            aria-label="Subir libreta"
            disabled={index === 0}
            onClick={() => void state.reorder(index, -1)}
          >
            <IconChevronUp size={14} />
          </ActionIcon>
        </Tooltip>
        <Tooltip label="Bajar">
          <ActionIcon
            size="sm"
            variant="subtle"
            color="gray"
            aria-label="Bajar libreta"
            disabled={index === last}
            onClick={() => void state.reorder(index, 1)}
          >
            <IconChevronDown size={14} />
          </ActionIcon>
        </Tooltip>
        <NotebookDialog
          initial={notebook}
          onSave={(name, color) => void state.saveNotebook(notebook, name, color)}
          onDelete={() => void state.removeNotebook(notebook)}
        >
          <ActionIcon size="sm" variant="subtle" color="gray" aria-label="Editar libreta">
            <IconPencil size={14} />
          </ActionIcon>
        </NotebookDialog>
      </Group>
    </SidebarRow>
  );
}

function PageEntry({ state, page, searching }: { state: NotebooksState; page: PageSummary; searching: boolean }) {
  const open = state.openPage?.id === page.id;
  const color = state.notebooks?.find((notebook) => notebook.id === page.notebook_id)?.color ?? '#888';
  return (
    <SidebarRow
      gap={8}
      testId="page-entry"
      lit={open}
      style={{ borderLeft: `3px solid ${open ? color : 'transparent'}` }}
      onClick={() => void state.open(page.id)}
    >
      {searching && <ColorSwatch color={color} size={8} withShadow={false} />}
      <Box flex={1} miw={0}>
        <Text fz={13.5} fw={open ? 600 : 500} truncate="end" c={page.title ? undefined : 'dimmed'}>
          {page.title || UNTITLED}
        </Text>
        <Text size="xs" c="dimmed">
          {pageDate(page.updated_at)}
        </Text>
      </Box>
      <ActionIcon
        size="sm"
        variant="subtle"
        color="red"
        aria-label="Eliminar página"
        onClick={(event) => {
          event.stopPropagation();
          void state.remove(page);
        }}
      >
        <IconTrash size={14} />
      </ActionIcon>
    </SidebarRow>
  );
}

const sectionLabel = { fz: 11, c: 'dimmed', fw: 600, lts: 0.6 } as const;

export function NotebookSidebar({
  state,
  visible,
  searching,
}: {
  state: NotebooksState;
  visible: PageSummary[];
  searching: boolean;
}) {
  const notebooks = state.notebooks ?? [];
  const currentName = notebooks.find((notebook) => notebook.id === state.current)?.name ?? '';
  return (
    <Card p="xs" withBorder>
      <ScrollArea h="calc(100vh - 150px)">
        <Stack gap={4}>
          <Group justify="space-between" wrap="nowrap">
            <Text {...sectionLabel}>LIBRETAS</Text>
            <NotebookDialog onSave={(name, color) => void state.saveNotebook(undefined, name, color)}>
              <ActionIcon size="sm" variant="subtle" color="gray" aria-label="Nueva libreta">
                <IconPlus size={14} />
              </ActionIcon>
            </NotebookDialog>
          </Group>
          {notebooks.map((notebook, index) => (
            <NotebookRow
              key={notebook.id}
              state={state}
              notebook={notebook}
              index={index}
              highlighted={!searching && notebook.id === state.current}
            />
          ))}
          <TextInput
            size="xs"
            mt={6}
            leftSection={<IconSearch size={14} />}
            placeholder="Buscar en todas las páginas"
            value={state.search}
            onChange={(event) => state.setSearch(event.currentTarget.value)}
          />
          <Group gap={6} wrap="nowrap" mt={6}>
            <Text {...sectionLabel}>{searching ? 'RESULTADOS' : 'PÁGINAS'}</Text>
            {!searching && (
              <Text fz={12} fw={500} c="gray.4" truncate="end">
                {currentName}
              </Text>
            )}
          </Group>
          {visible.map((page) => (
            <PageEntry key={page.id} state={state} page={page} searching={searching} />
          ))}
          {visible.length === 0 && (
            <Text size="xs" c="dimmed">
              {searching ? 'Nada encontrado.' : 'Sin páginas en esta libreta.'}
            </Text>
          )}
        </Stack>
      </ScrollArea>
    </Card>
  );
}
