// The settings page's updates panel: the running version, a manual check and the link to the download page.
import { Button, Card, CopyButton, Divider, Group, Stack, Text } from '@mantine/core';
import { IconCheck, IconCopy, IconRefresh } from '@tabler/icons-react';
import { useEffect, useRef, useState } from 'react';
import { errorText } from '../../data/format/errorText';
import { getVersion } from '../../host/app';
import { openDemoDialog } from '../demo/openDemoDialog';
import {
  beforeAnyCheck,
  checkButton,
  checkFailed,
  copied,
  copyLink,
  downloadHint,
  downloadPageUrl,
  downloadTitle,
  updateOffered,
  upToDate,
  versionLine,
} from './texts';
import { checkForUpdate } from './updateStore';

const clicksToOpenDemo = 5;

/** Five clicks on the version line open the demo dialog; the count lives as long as the section. */
function useVersionClicks(): () => void {
  const clicks = useRef(0);
  return () => {
    clicks.current += 1;
    if (clicks.current < clicksToOpenDemo) return;
    clicks.current = 0;
    openDemoDialog();
  };
}

/** The manual check: its result line and whether it is running. */
function useManualCheck() {
  const [line, setLine] = useState(beforeAnyCheck);
  const [checking, setChecking] = useState(false);
  const check = async () => {
    setChecking(true);
    try {
      const update = await checkForUpdate();
      setLine(update ? updateOffered(update.version) : upToDate);
    } catch (error) {
      setLine(checkFailed(errorText(error)));
    } finally {
      setChecking(false);
    }
  };
  return { line, checking, check };
}

function DownloadRow() {
  return (
    <Group justify="space-between" wrap="nowrap" gap="md">
      <Stack gap={2} style={{ minWidth: 0 }}>
        <Text size="sm" fw={500}>
          {downloadTitle}
        </Text>
        <Text size="sm" c="dimmed">
          {downloadHint}
        </Text>
        <Text size="sm" ff="monospace" truncate="end" data-testid="download-url">
          {downloadPageUrl}
        </Text>
      </Stack>
      <CopyButton value={downloadPageUrl} timeout={2000}>
        {({ copied: done, copy }) => (
          <Button
            size="xs"
            variant="default"
            leftSection={done ? <IconCheck size={16} /> : <IconCopy size={16} />}
            onClick={copy}
            style={{ flexShrink: 0 }}
          >
            {done ? copied : copyLink}
          </Button>
        )}
      </CopyButton>
    </Group>
  );
}

export function UpdatesSection() {
  const [version, setVersion] = useState('');
  const onVersionClick = useVersionClicks();
  const { line, checking, check } = useManualCheck();

  useEffect(() => {
    getVersion()
      .then(setVersion)
      .catch(() => undefined);
  }, []);

  return (
    <Card data-testid="updates-section">
      <Group justify="space-between" wrap="nowrap" gap="md" align="flex-start">
        <Stack gap={4} style={{ minWidth: 0 }}>
          <Text fw={700} style={{ userSelect: 'none' }} onClick={onVersionClick} data-testid="version-line">
            {versionLine(version)}
          </Text>
          <Text size="sm" c="dimmed">
            {line}
          </Text>
        </Stack>
        <Button
          size="xs"
          variant="light"
          leftSection={<IconRefresh size={16} />}
          loading={checking}
          onClick={() => void check()}
          style={{ flexShrink: 0 }}
        >
          {checkButton}
        </Button>
      </Group>
      <Divider my="md" />
      <DownloadRow />
    </Card>
  );
}
