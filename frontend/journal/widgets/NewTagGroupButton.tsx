import { ActionIcon, Button, Group, Popover, TextInput } from '@mantine/core';
import { IconCheck, IconPlus } from '@tabler/icons-react';
import { useState } from 'react';

/** "Nuevo grupo de etiquetas": a popover that hands a non-empty, trimmed name to `onCreate`. */
export function NewTagGroupButton({ onCreate }: { onCreate: (name: string) => void }) {
  const [opened, setOpened] = useState(false);
  const [name, setName] = useState('');

  const create = () => {
    const trimmed = name.trim();
    if (!trimmed) return;
    onCreate(trimmed);
    setName('');
    setOpened(false);
  };

  return (
    <Popover opened={opened} onChange={setOpened} position="bottom-start" withArrow trapFocus>
      <Popover.Target>
        <Button
          size="xs"
          variant="subtle"
          color="gray"
          leftSection={<IconPlus size={14} />}
          onClick={() => setOpened((o) => !o)}
        >
          Nuevo grupo de etiquetas
        </Button>
      </Popover.Target>
      <Popover.Dropdown>
        <Group gap={6} wrap="nowrap">
          <TextInput
            size="xs"
            placeholder="p. ej. Perfil de volumen"
            data-autofocus
            value={name}
            onChange={(event) => setName(event.currentTarget.value)}
            onKeyDown={(event) => {
              if (event.key === 'Enter') create();
            }}
          />
          <ActionIcon variant="light" aria-label="Crear grupo" onClick={create}>
            <IconCheck size={16} />
          </ActionIcon>
        </Group>
      </Popover.Dropdown>
    </Popover>
  );
}
