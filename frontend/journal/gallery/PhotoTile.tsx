// One photo of a gallery: the picture (a click enlarges it), its remove button and its editable title.
import { ActionIcon, Box, Image, Stack, TextInput } from '@mantine/core';
import { IconTrash } from '@tabler/icons-react';
import { useEffect, useState } from 'react';
import { toAssetUrl } from '../../data/journal/assetUrls';
import type { Photo } from '../../data/journal/types';

export const TILE_WIDTH = 168;
export const TILE_HEIGHT = 100;

interface PhotoTileProps {
  photo: Photo;
  onOpen: () => void;
  onRemove: () => void;
  onRename: (title: string) => void;
}

export function PhotoTile({ photo, onOpen, onRemove, onRename }: PhotoTileProps) {
  const [title, setTitle] = useState(photo.title);
  // The field starts again from the stored title whenever that changes.
  useEffect(() => setTitle(photo.title), [photo.title]);

  return (
    <Stack gap={4} w={TILE_WIDTH}>
      <Box pos="relative">
        <Image
          src={toAssetUrl(photo.ref)}
          alt={photo.title}
          w={TILE_WIDTH}
          h={TILE_HEIGHT}
          fit="cover"
          radius="sm"
          style={{ cursor: 'zoom-in' }}
          onClick={onOpen}
        />
        <ActionIcon
          pos="absolute"
          top={4}
          right={4}
          size="sm"
          variant="filled"
          color="dark"
          aria-label="Quitar foto"
          onClick={(event) => {
            event.stopPropagation();
            onRemove();
          }}
        >
          <IconTrash size={14} />
        </ActionIcon>
      </Box>
      <TextInput
        size="xs"
        variant="filled"
        placeholder="Título (pre-market, entrada…)"
        value={title}
        onChange={(event) => setTitle(event.currentTarget.value)}
        onBlur={() => {
          if (title !== photo.title) onRename(title.trim());
        }}
      />
    </Stack>
  );
}
