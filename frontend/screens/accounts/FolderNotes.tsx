import { Alert, Text } from '@mantine/core';
import { IconAlertTriangle, IconInfoCircle } from '@tabler/icons-react';
import type { HistoryState } from '../../data/watcher/folderScan';

/** Shown while no folder is connected: which folder to pick. */
export function FolderHelp() {
  return (
    <Alert color="blue" title="¿Qué carpeta elijo?" icon={<IconInfoCircle />}>
      <Text size="sm">
        Elige la carpeta <b>Deepchart</b> que DeepCharts crea dentro de <b>Documentos</b> (Este equipo › Documentos ›
        Deepchart). El selector se abre ya en ella: solo tienes que pulsar <b>Seleccionar carpeta</b>.
      </Text>
      <Text size="xs" c="dimmed" mt="xs">
        Dentro están «Hist Fills» (tus ejecuciones del día a día) y «Trading Account» (el historial de cada cuenta).
        Tavlo lee las dos y solo lee: nunca modifica nada de DeepCharts. Todas tus cuentas aparecen solas, sean live,
        fondeadas, de simulación o de backtest.
      </Text>
    </Alert>
  );
}

const historyProblems: Record<Exclude<HistoryState, 'ok'>, string> = {
  denied:
    'No tengo permiso para leer la carpeta "Trading Account". Pulsa Cambiar carpeta y elige la carpeta "Deepchart" ' +
    'de Documentos (la principal, no "Hist Fills").',
  missing: 'No encuentro la carpeta "Trading Account" junto a "Hist Fills".',
};

/** Shown while the history folder beside the execution folder cannot be read. */
export function HistoryWarning({ history }: { history: HistoryState }) {
  if (history === 'ok') return null;
  return (
    <Alert color="orange" title="Falta el historial de DeepCharts" icon={<IconAlertTriangle />}>
      {historyProblems[history]} Sin ella solo veo los días que DeepCharts conserva en "Hist Fills", así que el
      resultado de cuentas antiguas puede no cuadrar.
    </Alert>
  );
}
