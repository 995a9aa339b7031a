import { Button, PasswordInput, PinInput, Stack, Text } from '@mantine/core';
import type { LockCode } from './lockCrypto';
import { lockTexts } from './texts';

const DEFAULT_PIN_LENGTH = 6;

interface CodeEntryProps {
  code: LockCode;
  value: string;
  onChange(value: string): void;
  onSubmit(value: string): void;
  error: string | null;
  blocked: boolean;
  busy: boolean;
}

/** Digit cells for a numeric code (a full row submits), else a password field. */
export function CodeEntry({ code, value, onChange, onSubmit, error, blocked, busy }: CodeEntryProps) {
  const entry = code.numeric ? (
    <Stack gap={6} align="center">
      <PinInput
        length={code.length || DEFAULT_PIN_LENGTH}
        type="number"
        mask
        autoFocus
        value={value}
        onChange={onChange}
        onComplete={onSubmit}
        error={error !== null}
        disabled={blocked}
        ariaLabel="PIN"
      />
      {error && (
        <Text size="sm" c="red">
          {error}
        </Text>
      )}
    </Stack>
  ) : (
    <PasswordInput
      w="100%"
      placeholder={lockTexts.passwordPlaceholder}
      autoFocus
      value={value}
      onChange={(event) => onChange(event.currentTarget.value)}
      onKeyDown={(event) => event.key === 'Enter' && onSubmit(value)}
      error={error}
      disabled={blocked}
    />
  );
  return (
    <Stack gap="sm" w="100%" align="center">
      {entry}
      <Button fullWidth loading={busy} disabled={blocked} onClick={() => onSubmit(value)}>
        {lockTexts.enter}
      </Button>
    </Stack>
  );
}
