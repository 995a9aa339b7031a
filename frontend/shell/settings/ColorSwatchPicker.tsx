import { ColorPicker, Popover, Stack, Text, TextInput, UnstyledButton } from '@mantine/core';
import { useRef, useState } from 'react';
import { isHexColor } from '../../data/db/colorPrefs';
import { colorHex, colorVar, tagPalette } from '../../data/journal/colors';
import { PlainColorSwatch } from './PlainColorSwatch';

const PALETTE = tagPalette.map(([, hex]) => hex);
const PALETTE_PER_ROW = 6;

interface Props {
  value: string;
  onChange(color: string): void;
  size?: number;
  title?: string;
}

/**
 * A round swatch that opens a picker. The working colour is committed when the text field is left with a whole
 * "#rrggbb", or when the popover closes on a whole colour other than the current one.
 */
export function ColorSwatchPicker({ value, onChange, size = 22, title }: Props) {
  const [opened, setOpened] = useState(false);
  const [working, setWorking] = useState(colorHex(value));
  // What this opening already committed, so closing right after leaving the field does not commit it twice.
  const committed = useRef<string | null>(null);

  const commit = (color: string) => {
    if (color === committed.current) return;
    committed.current = color;
    onChange(color);
  };

  const open = () => {
    setWorking(colorHex(value));
    committed.current = null;
    setOpened(true);
  };

  const close = () => {
    setOpened(false);
    if (isHexColor(working) && working !== colorHex(value)) commit(working);
  };

  return (
    <Popover
      opened={opened}
      onChange={(next) => (next ? open() : close())}
      position="bottom-start"
      withArrow
      shadow="md"
    >
      <Popover.Target>
        <UnstyledButton
          title={title}
          aria-label={title}
          onClick={() => (opened ? close() : open())}
          style={{ lineHeight: 0 }}
        >
          <PlainColorSwatch color={colorVar(value)} size={size} />
        </UnstyledButton>
      </Popover.Target>
      <Popover.Dropdown>
        <Stack gap="xs" w={220}>
          {title && (
            <Text size="xs" c="dimmed">
              {title}
            </Text>
          )}
          <ColorPicker
            format="hex"
            fullWidth
            swatches={PALETTE}
            swatchesPerRow={PALETTE_PER_ROW}
            value={isHexColor(working) ? working : colorHex(value)}
            onChange={setWorking}
          />
          <TextInput
            size="xs"
            value={working}
            onChange={(event) => setWorking(event.currentTarget.value)}
            onBlur={(event) => {
              const typed = event.currentTarget.value;
              if (isHexColor(typed)) commit(typed);
            }}
          />
        </Stack>
      </Popover.Dropdown>
    </Popover>
  );
}
