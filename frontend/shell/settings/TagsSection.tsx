import { Card, Stack, Text, Title } from '@mantine/core';
import type { ReactNode } from 'react';
import type { Tag, TagGroup } from '../../data/journal/types';
import { useJournal } from '../../data/journal/useJournal';
import { GroupHeader } from './GroupHeader';
import { NewGroupRow } from './NewGroupRow';
import { NewTagRow } from './NewTagRow';
import { TagEditorRow } from './TagEditorRow';
import { tagTexts as texts } from './texts';

function TagsHelp() {
  return (
    <Text size="sm" c="dimmed">
      Agrupa tus etiquetas por categorías (p. ej. "Perfil de volumen" con P, b, D…). Las de tipo <b>texto</b> se marcan
      o no; las de tipo<b> número</b> guardan un valor cada día o trade (p. ej. ATR = 35) y en el dashboard verás cómo
      te va con valores altos y bajos. Cada grupo se ofrece en el resumen del <b>día</b>, en cada <b>trade</b> o en
      ambos; las flechas cambian el orden en que salen. Al dictar una nota, Tavlo marca solo las etiquetas que nombras
      (por su nombre o por lo que pongas en "también se dice"), sin tocar las que ya marcaste.
    </Text>
  );
}

/** A header row, then the block's tags and a row for a new one, indented behind a thin line. */
function TagBlock({ header, tags, groupId }: { header: ReactNode; tags: Tag[]; groupId: number | null }) {
  return (
    <Stack gap="xs">
      {header}
      <Stack gap="xs" pl="md" style={{ borderLeft: '2px solid var(--mantine-color-default-border)' }}>
        {tags.map((tag) => (
          <TagEditorRow key={tag.id} tag={tag} />
        ))}
        <NewTagRow groupId={groupId} />
      </Stack>
    </Stack>
  );
}

/** Tags of groups no longer listed count as ungrouped. */
function ungroupedTags(tags: Tag[], groups: TagGroup[]): Tag[] {
  const listed = new Set(groups.map((group) => group.id));
  return tags.filter((tag) => tag.group_id === null || !listed.has(tag.group_id));
}

/** Tag groups in their order with their tags, then the tags without a group. */
export function TagsSection() {
  const { tags, groups } = useJournal();
  return (
    <Card>
      <Stack gap="md">
        <div>
          <Title order={4}>{texts.title}</Title>
          <TagsHelp />
        </div>
        {groups.map((group, index) => (
          <TagBlock
            key={group.id}
            groupId={group.id}
            tags={tags.filter((tag) => tag.group_id === group.id)}
            header={<GroupHeader group={group} first={index === 0} last={index === groups.length - 1} />}
          />
        ))}
        <TagBlock
          groupId={null}
          tags={ungroupedTags(tags, groups)}
          header={<Text fw={700}>{groups.length > 0 ? texts.ungrouped : texts.title}</Text>}
        />
        <NewGroupRow />
      </Stack>
    </Card>
  );
}
