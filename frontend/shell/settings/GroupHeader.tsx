import { ActionIcon, Box, Group, SegmentedControl, Switch, TextInput, Tooltip } from '@mantine/core';
import { IconArrowDown, IconArrowUp, IconTrash } from '@tabler/icons-react';
import type { GroupScope, TagGroup } from '../../data/journal/types';
import { useJournal } from '../../data/journal/useJournal';
import { confirmed, quietly } from './quietly';
import { scopeOptions, tagTexts as texts } from './texts';

/** A group's order, name, scope, single-choice switch and deletion. */
export function GroupHeader({ group, first, last }: { group: TagGroup; first: boolean; last: boolean }) {
  const { moveGroup, renameGroup, removeGroup } = useJournal();
  const change = (edit: Partial<TagGroup>) => quietly(renameGroup({ ...group, ...edit }));

  return (
    <Group gap="xs" data-testid="group-header" data-group={group.name}>
      <ActionIcon
        variant="subtle"
        color="gray"
        title={texts.up}
        disabled={first}
        onClick={() => quietly(moveGroup(group.id, -1))}
      >
        <IconArrowUp size={16} />
      </ActionIcon>
      <ActionIcon
        variant="subtle"
        color="gray"
        title={texts.down}
        disabled={last}
        onClick={() => quietly(moveGroup(group.id, 1))}
      >
        <IconArrowDown size={16} />
      </ActionIcon>
      <TextInput
        key={group.name}
        aria-label="Nombre del grupo"
        w={240}
        styles={{ input: { fontWeight: 700 } }}
        defaultValue={group.name}
        onBlur={(event) => {
          const name = event.currentTarget.value.trim();
          if (name !== '' && name !== group.name) change({ name });
        }}
      />
      <Tooltip label={texts.scopeHint}>
        <SegmentedControl
          size="xs"
          data={scopeOptions}
          value={group.scope}
          onChange={(scope) => change({ scope: scope as GroupScope })}
        />
      </Tooltip>
      <Tooltip label={texts.singleHint} multiline w={280}>
        <Box>
          <Switch
            label={texts.single}
            checked={group.single === 1}
            onChange={(event) => change({ single: event.currentTarget.checked ? 1 : 0 })}
          />
        </Box>
      </Tooltip>
      <ActionIcon
        color="red"
        variant="light"
        title={texts.deleteGroup}
        onClick={() => confirmed(texts.deleteGroupQuestion(group.name)) && quietly(removeGroup(group.id))}
      >
        <IconTrash size={16} />
      </ActionIcon>
    </Group>
  );
}
