import { Button, Group, Modal, Stack, Text } from '@mantine/core';
import { useCallback, useEffect, useState } from 'react';
import { isDemo } from '../../data/db/db';
import { DEMO_OPEN_EVENT } from './openDemoDialog';
import { resetDemoData } from './reset';
import { enterDemo, leaveDemo, reloadPage } from './switch';

const isOpenCombination = (event: KeyboardEvent) =>
  event.ctrlKey && event.altKey && event.shiftKey && event.code === 'KeyD';

/** Opens on the page-wide event and on Ctrl+Alt+Shift+D anywhere in the page. */
function useDemoDialogOpening(open: () => void): void {
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (!isOpenCombination(event)) return;
      event.preventDefault();
      open();
    };
    window.addEventListener(DEMO_OPEN_EVENT, open);
    window.addEventListener('keydown', onKey);
    return () => {
      window.removeEventListener(DEMO_OPEN_EVENT, open);
      window.removeEventListener('keydown', onKey);
    };
  }, [open]);
}

function InDemo() {
  const [regenerating, setRegenerating] = useState(false);
  const regenerate = async () => {
    setRegenerating(true);
    try {
      await resetDemoData();
      await reloadPage();
    } catch (error) {
      // The button stays busy: the demo data may be half gone, and only a reload starts over cleanly.
      console.error('demo reset', error);
    }
  };
  return (
    <Stack>
      <Text>
        Estás en el modo demo: cinco meses de operaciones inventadas en tres cuentas de ejemplo. Tus datos reales no se
        han tocado.
      </Text>
      <Text size="sm" c="dimmed">
        "Regenerar" vuelve a crear la demo para que termine ayer y borra lo que hayas cambiado en ella.
      </Text>
      <Group justify="flex-end">
        <Button variant="default" loading={regenerating} onClick={() => void regenerate()}>
          Regenerar datos
        </Button>
        <Button onClick={() => void leaveDemo()}>Salir y volver a mis datos</Button>
      </Group>
    </Stack>
  );
}

function OutsideDemo({ onCancel }: { onCancel: () => void }) {
  return (
    <Stack>
      <Text>
        El modo demo abre Tavlo con una base de datos aparte, con unos cinco meses de operaciones inventadas, tres
        cuentas de fondeo de ejemplo, errores marcados y la etiqueta DEMO arriba. Sirve para grabar contenido.
      </Text>
      <Text>Tus datos reales no se abren ni se modifican, y al salir vuelve todo como estaba.</Text>
      <Group justify="flex-end">
        <Button variant="default" onClick={onCancel}>
          Cancelar
        </Button>
        <Button onClick={() => void enterDemo()}>Entrar en modo demo</Button>
      </Group>
    </Stack>
  );
}

export function DemoDialog() {
  const [opened, setOpened] = useState(false);
  const close = () => setOpened(false);
  useDemoDialogOpening(useCallback(() => setOpened(true), []));
  return (
    <Modal opened={opened} onClose={close} title="Modo demo" centered size={480}>
      {isDemo ? <InDemo /> : <OutsideDemo onCancel={close} />}
    </Modal>
  );
}
