// The share dialog: a small preview of the card, the amount mode, and the card as a PNG to copy or save.
import { Box, Button, Group, Modal, SegmentedControl, Stack, Text } from '@mantine/core';
import { useViewportSize } from '@mantine/hooks';
import { notifications } from '@mantine/notifications';
import { IconCopy, IconDownload } from '@tabler/icons-react';
import { useRef, useState, type ReactNode } from 'react';
import { createPortal } from 'react-dom';
import { effectiveFormat } from './cardAmount';
import { CARD_HEIGHT, CARD_WIDTH } from './CardFrame';
import type { AmountFormat, AmountMode } from './cardTypes';
import { copyCard, saveCard } from './captureCard';

const PREVIEW_SCALE = 0.3;
/** The dialog's title, margins and padding around the preview. */
const DIALOG_CHROME = 170;

export interface ShareDialogProps {
  opened: boolean;
  onClose: () => void;
  /** The suggested file name without ".png". */
  fileName: string;
  /** The account size in dollars that percentages divide by, or null. */
  size: number | null;
  render: (format: AmountFormat) => ReactNode;
  /** Caller content under the amount control. */
  extra?: ReactNode;
}

export const NO_SIZE_HINT = 'Para mostrar %, pon el tamaño de la cuenta en Cuentas.';

const failure = (error: unknown): string => String(error);

export function ShareDialog({ opened, onClose, fileName, size, render, extra }: ShareDialogProps) {
  const [mode, setMode] = useState<AmountMode>('usd');
  const [busy, setBusy] = useState(false);
  const offscreen = useRef<HTMLDivElement>(null);
  const card = () => (offscreen.current?.firstElementChild as HTMLElement | null) ?? null;
  const format = effectiveFormat({ mode, size });
  // A low window gets a smaller preview rather than a dialog that scrolls.
  const { height } = useViewportSize();
  const scale = height > 0 ? Math.min(PREVIEW_SCALE, (height - DIALOG_CHROME) / CARD_HEIGHT) : PREVIEW_SCALE;

  const copy = () => {
    setBusy(true);
    copyCard(card())
      .then(() => notifications.show({ color: 'teal', title: 'Copiada', message: 'Pégala en tu chat con Ctrl+V.' }))
      .catch((error: unknown) =>
        notifications.show({ color: 'red', title: 'No se pudo copiar', message: failure(error) }),
      )
      .finally(() => setBusy(false));
  };

  const saveAs = () => {
    setBusy(true);
    saveCard(card, fileName)
      .then((path) => path != null && notifications.show({ color: 'teal', title: 'Guardada', message: path }))
      .catch((error: unknown) =>
        notifications.show({ color: 'red', title: 'No se pudo guardar', message: failure(error) }),
      )
      .finally(() => setBusy(false));
  };

  return (
    <Modal opened={opened} onClose={onClose} title="Compartir" centered size="auto">
      {opened && (
        <Group align="flex-start" gap="lg" wrap="nowrap">
          <Box
            w={CARD_WIDTH * scale}
            h={CARD_HEIGHT * scale}
            style={{ borderRadius: 12, overflow: 'hidden', flexShrink: 0 }}
            data-testid="share-preview"
          >
            <div
              style={{
                width: CARD_WIDTH,
                height: CARD_HEIGHT,
                transform: `scale(${scale})`,
                transformOrigin: 'top left',
              }}
            >
              {render(format)}
            </div>
          </Box>
          <Stack w={260} gap="sm">
            <div>
              <Text size="sm" fw={500} mb={4}>
                Mostrar importes
              </Text>
              <SegmentedControl
                fullWidth
                value={format.mode}
                onChange={(value) => setMode(value as AmountMode)}
                data={[
                  { label: '$', value: 'usd' },
                  { label: '%', value: 'pct', disabled: !size },
                  { label: 'Ocultar', value: 'hidden' },
                ]}
              />
              {!size && (
                <Text size="xs" c="dimmed" mt={4}>
                  {NO_SIZE_HINT}
                </Text>
              )}
            </div>
            {extra}
            <Button leftSection={<IconCopy size={16} />} loading={busy} disabled={busy} onClick={copy}>
              Copiar imagen
            </Button>
            <Button
              variant="light"
              leftSection={<IconDownload size={16} />}
              loading={busy}
              disabled={busy}
              onClick={saveAs}
            >
              Guardar PNG
            </Button>
            <Text size="xs" c="dimmed">
              Formato story 1080×1920.
            </Text>
          </Stack>
        </Group>
      )}
      {opened &&
        createPortal(
          // The copy that is captured, at full size, so the image never depends on the preview's scale.
          <div ref={offscreen} aria-hidden style={{ position: 'fixed', left: -20000, top: 0, pointerEvents: 'none' }}>
            {render(format)}
          </div>,
          document.body,
        )}
    </Modal>
  );
}
