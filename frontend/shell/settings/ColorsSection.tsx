import { Button, Card, Group, Text, Title } from '@mantine/core';
import { isDemo } from '../../data/db/db';
import type { ColorPrefs } from '../../data/db/keys';
import { colorPresets, setColorPrefs, useColorPrefs } from '../../data/db/colorPrefs';
import { ColorField } from './ColorField';
import { PlainColorSwatch } from './PlainColorSwatch';
import { colorTexts as texts } from './texts';

const PRESET_SWATCH = 12;
const fields: Array<{ member: keyof ColorPrefs; label: string }> = [
  { member: 'profit', label: texts.profit },
  { member: 'loss', label: texts.loss },
  { member: 'accent', label: texts.accent },
];

/** The profit, loss and accent colours, one by one or as a preset; the demo keeps the program's own. */
export function ColorsSection() {
  const colors = useColorPrefs();
  if (isDemo) {
    return (
      <Card>
        <Title order={4}>{texts.title}</Title>
        <Text size="sm" c="dimmed">
          {texts.demoNote}
        </Text>
      </Card>
    );
  }
  return (
    <Card>
      <Title order={4}>{texts.title}</Title>
      <Text size="sm" c="dimmed">
        {texts.intro}
      </Text>
      <Group gap="md" mt="sm">
        {fields.map(({ member, label }) => (
          <ColorField
            key={member}
            label={label}
            value={colors[member]}
            onCommit={(color) => setColorPrefs({ ...colors, [member]: color })}
          />
        ))}
      </Group>
      <Group gap="xs" mt="md">
        {colorPresets.map((preset) => (
          <Button
            key={preset.label}
            size="xs"
            variant="default"
            leftSection={
              <Group gap={3} wrap="nowrap">
                {fields.map(({ member }) => (
                  <PlainColorSwatch key={member} color={preset.colors[member]} size={PRESET_SWATCH} />
                ))}
              </Group>
            }
            onClick={() => setColorPrefs(preset.colors)}
          >
            {preset.label}
          </Button>
        ))}
      </Group>
    </Card>
  );
}
