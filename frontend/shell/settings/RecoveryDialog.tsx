import { Button, CopyButton, Group, Text } from '@mantine/core';
import { ModalOnceOpened } from '../../widgets/ModalOnceOpened';
import { accessSectionTexts as texts } from './texts';

const COPIED_FOR_MS = 1000;

/** Shows a new recovery code once; only "Ya lo he guardado" (not a click beside it) puts it away. */
export function RecoveryDialog({ code, onClose }: { code: string | null; onClose(): void }) {
  return (
    <ModalOnceOpened
      opened={code !== null}
      onClose={onClose}
      title={texts.recoveryTitle}
      centered
      closeOnClickOutside={false}
    >
      <Text size="sm">{texts.recoveryText}</Text>
      <Text ff="monospace" fw={700} fz={26} ta="center" my="lg" data-testid="recovery-code">
        {code}
      </Text>
      <Group justify="flex-end">
        <CopyButton value={code ?? ''} timeout={COPIED_FOR_MS}>
          {({ copied, copy }) => (
            <Button variant="light" onClick={copy}>
              {copied ? texts.copied : texts.copy}
            </Button>
          )}
        </CopyButton>
        <Button onClick={onClose}>{texts.saved}</Button>
      </Group>
    </ModalOnceOpened>
  );
}
