import { Button, Group, Paper, PasswordInput, Stack, Text } from '@mantine/core';
import { IconFingerprint, IconLockOpen } from '@tabler/icons-react';
import { CodeForm, codeFormFilled, type CodeFormValue } from './CodeForm';
import { accessSectionTexts as texts } from './texts';

export type AccessAction = 'change' | 'recovery' | 'remove';

export const actionLabels: Record<AccessAction, string> = {
  change: texts.change,
  recovery: texts.newRecovery,
  remove: texts.remove,
};

const confirmLabels: Record<AccessAction, string> = {
  change: texts.change,
  recovery: texts.generate,
  remove: texts.remove,
};

interface Props {
  action: AccessAction;
  numeric: boolean;
  current: string;
  onCurrent(value: string): void;
  form: CodeFormValue;
  onForm(value: CodeFormValue): void;
  error: string | null;
  busy: boolean;
  hello: boolean;
  onConfirm(viaHello: boolean): void;
  onCancel(): void;
}

/** An open change of the lock: the current code first, then what the action needs. */
export function AccessActionBox({
  action,
  numeric,
  current,
  onCurrent,
  form,
  onForm,
  error,
  busy,
  hello,
  onConfirm,
  onCancel,
}: Props) {
  const ready = current !== '' && (action !== 'change' || codeFormFilled(form));
  const removing = action === 'remove';
  return (
    <Paper withBorder p="md" radius="md">
      <Stack gap="sm">
        <PasswordInput
          label={numeric ? texts.currentPin : texts.currentPassword}
          description={texts.currentDescription}
          inputMode={numeric ? 'numeric' : undefined}
          w={320}
          maw="100%"
          value={current}
          onChange={(event) => onCurrent(event.currentTarget.value)}
        />
        {action === 'change' && <CodeForm value={form} onChange={onForm} replacing />}
        {action === 'recovery' && (
          <Text size="sm" c="dimmed">
            {texts.oldRecoveryStops}
          </Text>
        )}
        {error && (
          <Text size="sm" c="red">
            {error}
          </Text>
        )}
        <Group gap="sm">
          <Button
            color={removing ? 'red' : undefined}
            leftSection={removing ? <IconLockOpen size={16} /> : undefined}
            disabled={!ready}
            loading={busy}
            onClick={() => onConfirm(false)}
          >
            {confirmLabels[action]}
          </Button>
          {hello && (
            <Button
              variant="light"
              leftSection={<IconFingerprint size={16} />}
              disabled={busy}
              onClick={() => onConfirm(true)}
            >
              {texts.confirmHello}
            </Button>
          )}
          <Button variant="default" onClick={onCancel}>
            {texts.cancel}
          </Button>
        </Group>
      </Stack>
    </Paper>
  );
}
