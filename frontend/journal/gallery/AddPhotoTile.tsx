// The last tile of a gallery: opens the file chooser for pictures and shows where to paste or drop them.
import { Text, UnstyledButton } from '@mantine/core';
import { IconPhotoPlus } from '@tabler/icons-react';
import { useRef } from 'react';
import { TILE_HEIGHT, TILE_WIDTH } from './PhotoTile';

interface AddPhotoTileProps {
  dragging: boolean;
  onChoose: (files: FileList | null) => void;
}

export function AddPhotoTile({ dragging, onChoose }: AddPhotoTileProps) {
  const input = useRef<HTMLInputElement>(null);
  return (
    <>
      <UnstyledButton
        w={TILE_WIDTH}
        h={TILE_HEIGHT}
        onClick={() => input.current?.click()}
        style={{
          border: '1px dashed var(--mantine-color-default-border)',
          borderRadius: 'var(--mantine-radius-sm)',
          background: dragging ? 'var(--mantine-color-dark-5)' : undefined,
          display: 'flex',
          flexDirection: 'column',
          alignItems: 'center',
          justifyContent: 'center',
          gap: 4,
        }}
      >
        <IconPhotoPlus size={22} color="var(--mantine-color-dimmed)" />
        <Text size="xs" c="dimmed" ta="center">
          Añadir foto
          <br />o pega / arrastra aquí
        </Text>
      </UnstyledButton>
      <input
        ref={input}
        type="file"
        accept="image/*"
        multiple
        hidden
        data-testid="photo-chooser"
        onChange={(event) => {
          onChoose(event.currentTarget.files);
          // Choosing the same file again must add it again.
          event.currentTarget.value = '';
        }}
      />
    </>
  );
}
