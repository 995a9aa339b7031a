// The banner at the top of the content area while a newer version exists: it runs the update in place.
import { Button, Group, Paper, Progress, Stack, Text } from '@mantine/core';
import { IconDownload, IconRefresh } from '@tabler/icons-react';
import { useEffect, useState } from 'react';
import { idleProgress, runUpdate, type UpdateProgress } from './runUpdate';
import { bannerLine, bannerTitle, retry, updateNow } from './texts';
import { startUpdateSchedule } from './updateSchedule';
import { checkForUpdate, useAvailableUpdate } from './updateStore';

export function UpdateBanner() {
  const update = useAvailableUpdate();
  const [progress, setProgress] = useState<UpdateProgress>(idleProgress);

  useEffect(() => startUpdateSchedule(checkForUpdate), []);

  if (!update) return null;
  const busy = progress.step === 'backup' || progress.step === 'download';
  const failed = progress.step === 'error';
  return (
    <Paper
      withBorder
      radius="md"
      p="sm"
      mb="md"
      style={{ borderColor: 'var(--mantine-color-gold-6)' }}
      data-testid="update-banner"
    >
      <Group justify="space-between" wrap="nowrap" gap="md">
        <Stack gap={4} style={{ minWidth: 0 }}>
          <Text fw={700} size="sm">
            {bannerTitle(update.version)}
          </Text>
          <Text size="sm" c="dimmed">
            {bannerLine(progress.step, progress.error)}
          </Text>
          {progress.step === 'download' && (
            <Progress w={320} value={progress.pct} aria-label="Progreso de la descarga" />
          )}
        </Stack>
        <Button
          size="xs"
          leftSection={failed ? <IconRefresh size={16} /> : <IconDownload size={16} />}
          loading={busy}
          onClick={() => void runUpdate(update, setProgress)}
          style={{ flexShrink: 0 }}
        >
          {failed ? retry : updateNow}
        </Button>
      </Group>
    </Paper>
  );
}
