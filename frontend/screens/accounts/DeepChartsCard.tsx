import { Button, Card, Group, Text } from '@mantine/core';
import { IconFolderOpen, IconPlugConnectedX } from '@tabler/icons-react';
import { getHost } from '../../host/host';
import { formatDateTime } from '../../data/stats/format';

interface Props {
  folder: string | null;
  lastSync: number | null;
  onConnect: () => void;
  onDisconnect: () => void;
}

export function DeepChartsCard({ folder, lastSync, onConnect, onDisconnect }: Props) {
  return (
    <Card withBorder padding="md">
      <Group justify="space-between" wrap="nowrap">
        <div>
          <Text fw={700}>DeepCharts</Text>
          <Text size="sm" c="dimmed">
            {folder
              ? `${folder} · última lectura ${formatDateTime(lastSync)}`
              : 'Conecta tu carpeta de DeepCharts para importar tus trades en vivo.'}
          </Text>
        </div>
        <Group gap="sm" wrap="nowrap">
          {folder && (
            <Button color="gray" variant="light" leftSection={<IconPlugConnectedX size={16} />} onClick={onDisconnect}>
              Desconectar
            </Button>
          )}
          <Button
            leftSection={<IconFolderOpen size={16} />}
            disabled={!getHost().capabilities.desktop}
            onClick={onConnect}
          >
            {folder ? 'Cambiar carpeta' : 'Conectar carpeta'}
          </Button>
        </Group>
      </Group>
    </Card>
  );
}
