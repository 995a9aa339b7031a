// The pop-over in which a notebook is made, renamed, recoloured or deleted. What was typed stays between openings.
import { itemAt } from '../../data/list/itemAt';
import {
  ActionIcon,
  Box,
  Button,
  CheckIcon,
  ColorPicker,
  ColorSwatch,
  Group,
  Popover,
  SimpleGrid,
  Stack,
  TextInput,
} from '@mantine/core';
import { IconTrash } from '@tabler/icons-react';
import { useState, type ReactElement } from 'react';
import type { Notebook } from '../../data/notebook/notebookStore';
import { notebookColors } from './notebookView';

export interface NotebookDialogProps {
  initial?: Notebook;
  onSave: (name: string, color: string) => void;
  onDelete?: () => void;
  children: ReactElement;
}

export function NotebookDialog({ initial, onSave, onDelete, children }: NotebookDialogProps) {
  const [opened, setOpened] = useState(false);
  const [name, setName] = useState(initial?.name ?? '');
  const [color, setColor] = useState(initial?.color ?? itemAt(notebookColors, 0));
  const trimmed = name.trim();

  const save = () => {
    if (trimmed === '') return;
    onSave(trimmed, color);
    setOpened(false);
    if (!initial) setName('');
  };

  return (
    <Popover opened={opened} onChange={setOpened} position="right-start" withArrow width={220} trapFocus>
      <Popover.Target>
        <Box component="span" display="inline-flex" onClick={() => setOpened((open) => !open)}>
          {children}
        </Box>
      </Popover.Target>
      <Popover.Dropdown>
        <Stack gap="xs">
          <TextInput
            size="xs"
            placeholder="Nombre de la libreta"
            value={name}
            data-autofocus
            onChange={(event) => setName(event.currentTarget.value)}
            onKeyDown={(event) => {
              if (event.key === 'Enter') save();
            }}
          />
          <ColorPicker format="hex" size="xs" fullWidth value={color} onChange={setColor} />
          <SimpleGrid cols={7} spacing={4}>
            {notebookColors.map((swatch) => (
              <ColorSwatch
                key={swatch}
                component="button"
                type="button"
                color={swatch}
                size={22}
                aria-label={swatch}
                onClick={() => setColor(swatch)}
                style={{ cursor: 'pointer', color: '#fff' }}
              >
                {swatch.toLowerCase() === color.toLowerCase() && <CheckIcon size={10} />}
              </ColorSwatch>
            ))}
          </SimpleGrid>
          <Group gap="xs" wrap="nowrap">
            <Button size="xs" flex={1} disabled={trimmed === ''} onClick={save}>
              Guardar
            </Button>
            {onDelete && (
              <ActionIcon
                color="red"
                variant="light"
                aria-label="Eliminar libreta"
                onClick={() => {
                  setOpened(false);
                  onDelete();
                }}
              >
                <IconTrash size={16} />
              </ActionIcon>
            )}
          </Group>
        </Stack>
      </Popover.Dropdown>
    </Popover>
  );
}
