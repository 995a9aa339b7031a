import { ActionIcon, Box, Button, Group, Select, TextInput, Tooltip } from '@mantine/core';
import { IconTrash, IconX } from '@tabler/icons-react';
import { colorVar } from '../../data/journal/colors';
import type { Tag, TagKind } from '../../data/journal/types';
import { useJournal } from '../../data/journal/useJournal';
import { synonymsFor } from '../../journal/dictation/tagSynonyms';
import { ColorSwatchPicker } from './ColorSwatchPicker';
import { confirmed, quietly } from './quietly';
import { GRADIENT_END, kindOptions, tagTexts as texts } from './texts';

type EditTag = (change: Partial<Tag>) => void;

/** A number tag's colours: the lowest value's, and optionally the highest value's for a gradient. */
function NumberTagColors({ tag, edit }: { tag: Tag; edit: EditTag }) {
  return (
    <Group gap={6} wrap="nowrap" title={texts.gradientHint}>
      <ColorSwatchPicker value={tag.color} title={texts.lowest} onChange={(color) => edit({ color })} />
      {tag.color_to ? (
        <>
          <Box
            w={28}
            h={8}
            data-testid="tag-gradient"
            style={{
              borderRadius: 4,
              background: `linear-gradient(to right, ${colorVar(tag.color)}, ${colorVar(tag.color_to)})`,
            }}
          />
          <ColorSwatchPicker
            value={tag.color_to}
            title={texts.highest}
            onChange={(color) => edit({ color_to: color })}
          />
          <ActionIcon
            size="sm"
            color="gray"
            variant="light"
            title={texts.removeGradient}
            onClick={() => edit({ color_to: null })}
          >
            <IconX size={12} />
          </ActionIcon>
        </>
      ) : (
        <Button size="compact-xs" variant="light" color="gray" onClick={() => edit({ color_to: GRADIENT_END })}>
          {texts.addGradient}
        </Button>
      )}
    </Group>
  );
}

/** One tag of the tag editor; the name and the aliases are stored when their field is left. */
export function TagEditorRow({ tag }: { tag: Tag }) {
  const { groups, editTag, removeTag } = useJournal();
  const edit: EditTag = (change) => quietly(editTag({ ...tag, ...change }));
  const spoken = synonymsFor(tag.name);
  const storedAliases = tag.aliases ?? '';

  return (
    <Group gap="xs" data-testid="tag-row" data-tag={tag.name}>
      {tag.kind === 'number' ? (
        <NumberTagColors tag={tag} edit={edit} />
      ) : (
        <ColorSwatchPicker value={tag.color} title={texts.tagColor} onChange={(color) => edit({ color })} />
      )}
      <TextInput
        key={tag.name}
        aria-label="Nombre"
        w={200}
        defaultValue={tag.name}
        onBlur={(event) => {
          const name = event.currentTarget.value.trim();
          if (name !== '' && name !== tag.name) edit({ name });
        }}
      />
      <Select
        aria-label="Tipo"
        w={110}
        data={kindOptions}
        allowDeselect={false}
        value={tag.kind}
        onChange={(kind) => kind && kind !== tag.kind && edit({ kind: kind as TagKind })}
      />
      <Select
        aria-label="Grupo"
        w={180}
        placeholder={texts.noGroup}
        clearable
        clearSectionMode="clear"
        data={groups.map((group) => ({ value: String(group.id), label: group.name }))}
        value={tag.group_id === null ? null : String(tag.group_id)}
        onChange={(id) => edit({ group_id: id === null ? null : Number(id) })}
      />
      <Tooltip label={texts.aliasesHint + (spoken.length > 0 ? texts.aliasesKnown(spoken) : '')} multiline w={300}>
        <TextInput
          key={storedAliases}
          aria-label="También se dice"
          miw={260}
          maw={420}
          flex={1}
          placeholder={spoken.length > 0 ? spoken.slice(0, 2).join(', ') : texts.aliasesPlaceholder}
          defaultValue={storedAliases}
          onBlur={(event) => {
            const aliases = event.currentTarget.value.trim();
            if (aliases !== storedAliases) edit({ aliases: aliases === '' ? null : aliases });
          }}
        />
      </Tooltip>
      <ActionIcon
        color="red"
        variant="light"
        title={texts.deleteTag}
        onClick={() => confirmed(texts.deleteTagQuestion(tag.name)) && quietly(removeTag(tag.id))}
      >
        <IconTrash size={16} />
      </ActionIcon>
    </Group>
  );
}
