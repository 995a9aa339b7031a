import { Badge, Button, Card, Group, Text, Title } from '@mantine/core';
import { notifications } from '@mantine/notifications';
import { IconFolder, IconUpload } from '@tabler/icons-react';
import { useEffect, useState } from 'react';
import { runBackup } from '../../data/backup/backup';
import { loadBackupSettings, type BackupSettings } from '../../data/backup/backupSettings';
import { chooseBackupFolder } from '../../data/backup/chooseBackupFolder';
import { formatDateTime } from '../../data/stats/format';
import { getHost } from '../../host/host';
import { errorText } from '../../data/format/errorText';
import { backupTexts as texts, copiedMessage } from './texts';

const noSettings: BackupSettings = { folder: null, lastAt: null };

/** The folder the journal is copied to, when it was last copied, and a copy on request. */
export function BackupSection() {
  const [settings, setSettings] = useState(noSettings);
  const [copying, setCopying] = useState(false);

  useEffect(() => {
    if (!getHost().capabilities.desktop) return;
    loadBackupSettings()
      .then(setSettings)
      .catch((failure: unknown) => console.error('backup settings not read', failure));
  }, []);

  const copyNow = async () => {
    setCopying(true);
    try {
      const pictures = await runBackup();
      setSettings(await loadBackupSettings());
      notifications.show({ color: 'teal', title: texts.doneTitle, message: copiedMessage(pictures) });
    } catch (failure) {
      notifications.show({ color: 'red', title: texts.failedTitle, message: errorText(failure) });
    } finally {
      setCopying(false);
    }
  };

  // A folder that could not be stored shows nothing and is not copied to.
  const chooseFolder = async () => {
    let folder: string | null;
    try {
      folder = await chooseBackupFolder();
    } catch (failure) {
      console.error('backup folder not stored', failure);
      return;
    }
    if (folder === null) return;
    setSettings((before) => ({ ...before, folder }));
    await copyNow();
  };

  const { folder, lastAt } = settings;
  return (
    <Card>
      <Group justify="space-between" align="flex-start" wrap="nowrap" gap="lg">
        <div style={{ minWidth: 0 }}>
          <Title order={4}>{texts.title}</Title>
          <Text size="sm" c="dimmed" maw={620}>
            {texts.intro}
          </Text>
          {folder ? (
            <Text size="sm" mt="xs" style={{ overflowWrap: 'anywhere' }} data-testid="backup-status">
              {folder + texts.lastCopy + (lastAt ? formatDateTime(lastAt) : texts.never)}
            </Text>
          ) : (
            <Badge color="gray" variant="light" mt="xs">
              {texts.notSet}
            </Badge>
          )}
        </div>
        <Group gap="sm" wrap="nowrap" style={{ flexShrink: 0 }}>
          {folder && (
            <Button
              variant="light"
              leftSection={<IconUpload size={16} />}
              loading={copying}
              onClick={() => void copyNow()}
            >
              {texts.copyNow}
            </Button>
          )}
          <Button
            leftSection={<IconFolder size={16} />}
            disabled={!getHost().capabilities.desktop}
            onClick={() => void chooseFolder()}
          >
            {folder ? texts.change : texts.choose}
          </Button>
        </Group>
      </Group>
    </Card>
  );
}
