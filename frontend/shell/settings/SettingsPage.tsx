import { Stack, Title } from '@mantine/core';
import { getHost } from '../../host/host';
import { VoiceSection } from '../../journal/dictation/DictationSection';
import { UpdatesSection } from '../update/UpdatesSection';
import { AccessSection } from './AccessSection';
import { BackupSection } from './BackupSection';
import { ColorsSection } from './ColorsSection';
import { TagsSection } from './TagsSection';
import { settingsTitle } from './texts';

/** The view "Ajustes": the program's configuration in one column of sections. */
export function SettingsPage() {
  return (
    <Stack gap="md" data-testid="settings-page">
      <Title order={2}>{settingsTitle}</Title>
      <UpdatesSection />
      <AccessSection />
      <BackupSection />
      <ColorsSection />
      <TagsSection />
      {getHost().capabilities.desktop && <VoiceSection />}
    </Stack>
  );
}
