import { Button, Group, Select, TextInput } from '@mantine/core';
import { useState } from 'react';
import type { TagKind } from '../../data/journal/types';
import { useJournal } from '../../data/journal/useJournal';
import { quietly } from './quietly';
import { kindOptions, tagTexts as texts } from './texts';

/** Adds a tag to a group (or to none); a name that a tag already bears, in any case, is refused. */
export function NewTagRow({ groupId }: { groupId: number | null }) {
  const { tags, ensureTag } = useJournal();
  const [name, setName] = useState('');
  const [kind, setKind] = useState<TagKind>('text');
  const trimmed = name.trim();
  const exists = trimmed !== '' && tags.some((tag) => tag.name.toLowerCase() === trimmed.toLowerCase());
  const blocked = trimmed === '' || exists;

  const add = () => {
    if (blocked) return;
    quietly(ensureTag(trimmed, groupId, kind));
    setName('');
  };

  return (
    <Group gap="xs" align="flex-start">
      <TextInput
        w={232}
        placeholder={texts.newTagPlaceholder}
        value={name}
        error={exists ? texts.exists : undefined}
        onChange={(event) => setName(event.currentTarget.value)}
        onKeyDown={(event) => event.key === 'Enter' && add()}
      />
      <Select
        aria-label="Tipo"
        w={110}
        data={kindOptions}
        allowDeselect={false}
        value={kind}
        onChange={(value) => value && setKind(value as TagKind)}
      />
      <Button variant="light" disabled={blocked} onClick={add}>
        {texts.add}
      </Button>
    </Group>
  );
}
