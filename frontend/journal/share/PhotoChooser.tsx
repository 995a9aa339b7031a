// The pictures a share card may show, picked by clicking; with room for several, in the order they were picked.
import { Box, Group, Image, Stack, Text, UnstyledButton } from '@mantine/core';
import type { ChooserPhoto } from './photoUrls';

const TILE = { w: 76, h: 50 };
const GOLD = 'var(--mantine-color-gold-5)';

export interface PhotoChooserProps {
  photos: readonly ChooserPhoto[];
  /** The chosen URLs, in order. */
  value: readonly string[];
  onChange: (urls: string[]) => void;
  max: number;
}

/** The choice after a click on `url`. */
export function toggledChoice(value: readonly string[], url: string, max: number): string[] {
  if (max === 1) return [url];
  if (value.includes(url)) return value.filter((chosen) => chosen !== url);
  return value.length < max ? [...value, url] : [...value];
}

export function PhotoChooser({ photos, value, onChange, max }: PhotoChooserProps) {
  if (photos.length === 0) return null;
  const several = max > 1;
  const full = value.length >= max;
  return (
    <Stack gap={4}>
      <Text size="sm" fw={600}>
        {several ? 'Fotos' : 'Foto'}
      </Text>
      {several && (
        <Text size="xs" c="dimmed">
          Elige hasta {max}, en el orden en que salen.
        </Text>
      )}
      <Group gap={6}>
        {photos.map((photo) => {
          const place = value.indexOf(photo.url);
          const chosen = place >= 0;
          return (
            <UnstyledButton
              key={photo.url}
              title={photo.title}
              aria-pressed={chosen}
              onClick={() => onChange(toggledChoice(value, photo.url, max))}
              style={{
                position: 'relative',
                border: `2px solid ${chosen ? GOLD : 'transparent'}`,
                borderRadius: 6,
                opacity: several && full && !chosen ? 0.45 : 1,
              }}
            >
              <Image src={photo.url} w={TILE.w} h={TILE.h} fit="cover" radius={6} alt={photo.title} />
              {several && chosen && (
                <Box
                  pos="absolute"
                  top={2}
                  left={2}
                  px={4}
                  bg={GOLD}
                  style={{ borderRadius: 4, color: 'black', fontWeight: 700, fontSize: 11, lineHeight: '16px' }}
                >
                  {place + 1}
                </Box>
              )}
            </UnstyledButton>
          );
        })}
        <UnstyledButton
          onClick={() => onChange([])}
          w={TILE.w}
          h={TILE.h}
          style={{
            border: `2px solid ${value.length === 0 ? GOLD : 'var(--mantine-color-dark-4)'}`,
            borderRadius: 6,
            fontSize: 12,
            textAlign: 'center',
          }}
        >
          Sin foto
        </UnstyledButton>
      </Group>
    </Stack>
  );
}
