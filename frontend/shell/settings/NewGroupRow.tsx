import { Button, Group, SegmentedControl, TextInput } from '@mantine/core';
import { useState } from 'react';
import type { GroupScope } from '../../data/journal/types';
import { useJournal } from '../../data/journal/useJournal';
import { quietly } from './quietly';
import { scopeOptions, tagTexts as texts } from './texts';

/** Creates a group at the end; the chosen scope stays for the next one. */
export function NewGroupRow() {
  const { addGroup } = useJournal();
  const [name, setName] = useState('');
  const [scope, setScope] = useState<GroupScope>('both');
  const trimmed = name.trim();

  const create = () => {
    if (trimmed === '') return;
    quietly(addGroup(trimmed, scope));
    setName('');
  };

  return (
    <Group gap="xs">
      {/* Wider than the group names above, so that the whole example fits. */}
      <TextInput
        w={300}
        placeholder={texts.newGroupPlaceholder}
        value={name}
        onChange={(event) => setName(event.currentTarget.value)}
        onKeyDown={(event) => event.key === 'Enter' && create()}
      />
      <SegmentedControl
        size="xs"
        data={scopeOptions}
        value={scope}
        onChange={(value) => setScope(value as GroupScope)}
      />
      <Button disabled={trimmed === ''} onClick={create}>
        {texts.createGroup}
      </Button>
    </Group>
  );
}
