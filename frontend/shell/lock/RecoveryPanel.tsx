import { Anchor, Button, Group, Paper, Stack, Text, TextInput } from '@mantine/core';
import { IconFingerprint } from '@tabler/icons-react';
import { useState } from 'react';
import { RESET_FILE_NAME } from './resetFile';
import { lockTexts } from './texts';

interface RecoveryPanelProps {
  helloReady: boolean;
  blocked: boolean;
  busy: boolean;
  recoveryError: string | null;
  resetError: string | null;
  onRecovery(text: string): void;
  onHello(): void;
  onOpenFolder(): void;
  onCheckReset(): void;
}

/** The ways in without the code: the recovery code, Windows Hello, and the reset file as a last resort. */
export function RecoveryPanel(props: RecoveryPanelProps) {
  const [text, setText] = useState('');
  const [lastResortOpen, setLastResortOpen] = useState(false);
  return (
    <Stack gap="sm" w="100%">
      <Text size="sm" c="dimmed">
        {lockTexts.recoveryIntro}
        {props.helloReady && lockTexts.recoveryIntroHello}
        {lockTexts.recoveryIntroEnd}
      </Text>
      <TextInput
        placeholder={lockTexts.recoveryPlaceholder}
        value={text}
        onChange={(event) => setText(event.currentTarget.value)}
        onKeyDown={(event) => event.key === 'Enter' && props.onRecovery(text)}
        error={props.recoveryError}
        disabled={props.blocked}
      />
      <Button
        fullWidth
        variant="light"
        loading={props.busy}
        disabled={props.blocked}
        onClick={() => props.onRecovery(text)}
      >
        {lockTexts.enterWithRecovery}
      </Button>
      {props.helloReady && (
        <Button fullWidth variant="default" leftSection={<IconFingerprint size={18} />} onClick={props.onHello}>
          {lockTexts.confirmHello}
        </Button>
      )}
      <Anchor component="button" type="button" size="sm" c="dimmed" onClick={() => setLastResortOpen((open) => !open)}>
        {lockTexts.nothingOfThis}
      </Anchor>
      {lastResortOpen && (
        <LastResort error={props.resetError} onOpenFolder={props.onOpenFolder} onCheck={props.onCheckReset} />
      )}
    </Stack>
  );
}

function LastResort({ error, onOpenFolder, onCheck }: { error: string | null; onOpenFolder(): void; onCheck(): void }) {
  return (
    <Paper withBorder p="sm" radius="md" data-testid="lock-last-resort">
      <Stack gap="sm">
        <Text size="sm">
          {lockTexts.lastResortStart}
          <b>{RESET_FILE_NAME}</b>
          {lockTexts.lastResortMiddle}"{lockTexts.check}"{lockTexts.lastResortEnd}
        </Text>
        <Group gap="sm">
          <Button variant="default" onClick={onOpenFolder}>
            {lockTexts.openFolder}
          </Button>
          <Button variant="light" onClick={onCheck}>
            {lockTexts.check}
          </Button>
        </Group>
        {error && (
          <Text size="sm" c="red">
            {error}
          </Text>
        )}
      </Stack>
    </Paper>
  );
}
