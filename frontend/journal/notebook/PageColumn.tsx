// The open page: its title, the notebook that holds it, and its body.
import { Card, Center, Group, Select, Text, TextInput } from '@mantine/core';
import { PageEditor } from './PageEditor';
import type { NotebooksState } from './useNotebooks';

export function PageColumn({ state, anyVisible }: { state: NotebooksState; anyVisible: boolean }) {
  const page = state.openPage;
  if (!page) {
    return (
      <Card withBorder h="calc(100vh - 150px)">
        <Center h="100%">
          <Text c="dimmed">
            {anyVisible ? 'Elige una página o crea una nueva.' : 'Crea tu primera página con "Nueva página".'}
          </Text>
        </Center>
      </Card>
    );
  }
  return (
    <Card withBorder>
      <Group wrap="nowrap" align="center" mb="sm">
        <TextInput
          key={page.id}
          flex={1}
          variant="unstyled"
          placeholder="Sin título"
          aria-label="Título"
          defaultValue={page.title}
          styles={{ input: { fontSize: 26, fontWeight: 700, height: 'auto' } }}
          onBlur={(event) => void state.saveTitle(page, event.currentTarget.value)}
          onKeyDown={(event) => {
            if (event.key === 'Enter') event.currentTarget.blur();
          }}
        />
        <Select
          w={180}
          size="xs"
          aria-label="Libreta"
          allowDeselect={false}
          data={(state.notebooks ?? []).map((notebook) => ({ value: notebook.id, label: notebook.name }))}
          value={page.notebook_id}
          onChange={(value) => {
            if (value && value !== page.notebook_id) void state.move(page, value);
          }}
        />
      </Group>
      <PageEditor
        pageId={page.id}
        content={page.content}
        onSave={(content) => void state.saveContent(page.id, content)}
      />
    </Card>
  );
}
