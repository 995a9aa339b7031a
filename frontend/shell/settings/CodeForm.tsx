import { PasswordInput, SegmentedControl, Stack } from '@mantine/core';
import type { CodeKind } from '../lock/accessActions';
import { accessSectionTexts as texts } from './texts';

export interface CodeFormValue {
  kind: CodeKind;
  code: string;
  repeat: string;
}

export const emptyCodeForm: CodeFormValue = { kind: 'pin', code: '', repeat: '' };

export const codeFormFilled = (form: CodeFormValue) => form.code !== '' && form.repeat !== '';

/** The choice of PIN or password and the new code typed twice. */
export function CodeForm({
  value,
  onChange,
  replacing,
}: {
  value: CodeFormValue;
  onChange(value: CodeFormValue): void;
  replacing: boolean;
}) {
  const pin = value.kind === 'pin';
  return (
    <Stack gap="xs" w={320} maw="100%">
      <SegmentedControl
        value={value.kind}
        onChange={(kind) => onChange({ ...value, kind: kind as CodeKind })}
        data={[
          { value: 'pin', label: texts.pin },
          { value: 'password', label: texts.password },
        ]}
      />
      <PasswordInput
        label={replacing ? texts.newCode : texts.code}
        placeholder={pin ? texts.pinPlaceholder : texts.passwordPlaceholder}
        inputMode={pin ? 'numeric' : undefined}
        value={value.code}
        onChange={(event) => onChange({ ...value, code: event.currentTarget.value })}
      />
      <PasswordInput
        label={texts.repeat}
        inputMode={pin ? 'numeric' : undefined}
        value={value.repeat}
        onChange={(event) => onChange({ ...value, repeat: event.currentTarget.value })}
      />
    </Stack>
  );
}
