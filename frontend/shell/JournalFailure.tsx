// Shown instead of the program when the journal cannot be read: what failed, and where to look.
import { Alert, Button, Center, Code, Stack, Text } from '@mantine/core';
import { IconAlertTriangle, IconFolderOpen } from '@tabler/icons-react';
import { useState } from 'react';
import { dbFileName, isDemo } from '../data/db/db';
import { getHost } from '../host/host';
import { failureText } from '../data/format/errorText';
import { journalFailureTexts as texts } from './failureTexts';
import { TitleBar } from './titlebar/TitleBar';

export function JournalFailure({ error }: { error: unknown }) {
  const [openError, setOpenError] = useState<string | null>(null);
  const openFolder = () => {
    setOpenError(null);
    getHost()
      .commands.openDataFolder()
      .catch((failure: unknown) => setOpenError(failureText(failure)));
  };
  // The window is frameless: its own title bar keeps it movable and closable.
  return (
    <>
      {getHost().capabilities.desktop && <TitleBar />}
      <Center h="100vh" p="lg" data-testid="journal-failure">
        <Alert color="red" icon={<IconAlertTriangle size={20} />} title={texts.title} maw={620} w="100%">
          <Stack gap="sm">
            <Text size="sm">{texts.body(dbFileName(isDemo))}</Text>
            <Code block data-testid="journal-failure-error">
              {failureText(error)}
            </Code>
            <Button
              leftSection={<IconFolderOpen size={18} />}
              variant="light"
              color="red"
              onClick={openFolder}
              w="fit-content"
            >
              {texts.openFolder}
            </Button>
            {openError && (
              <Text size="sm" c="red">
                {openError}
              </Text>
            )}
          </Stack>
        </Alert>
      </Center>
    </>
  );
}
