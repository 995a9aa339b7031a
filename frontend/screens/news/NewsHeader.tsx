import { ActionIcon, Group, Text, Title, Tooltip } from '@mantine/core';
import { IconFileImport, IconRefresh } from '@tabler/icons-react';
import { useState } from 'react';
import { useNews } from '../../data/news/useNews';
import { formatDateTime } from '../../data/stats/format';
import { importHistory } from './importHistory';

const IMPORT_LABEL = 'Importar histórico de noticias (CSV o JSON)';

function statusText(lastFetch: number | null, error: string | null): string | null {
  if (lastFetch !== null) return `Actualizado ${formatDateTime(lastFetch)}`;
  return error !== null ? 'Sin conexión con el calendario' : null;
}

/** The title, the feed's state and the import and refresh buttons. */
export function NewsHeader() {
  const { lastFetch, error, refresh } = useNews();
  const [busy, setBusy] = useState(false);
  const status = statusText(lastFetch, error);

  // Only this button shows the spinner; the timer's and the import's refreshes run unseen.
  const refreshNow = async () => {
    setBusy(true);
    try {
      await refresh();
    } finally {
      setBusy(false);
    }
  };

  return (
    <Group justify="space-between" align="center">
      <Title order={2}>Noticias</Title>
      <Group gap="xs">
        {status && (
          <Text size="xs" c="dimmed" data-testid="news-status">
            {status}
          </Text>
        )}
        <Tooltip label={IMPORT_LABEL}>
          <ActionIcon
            variant="subtle"
            color="gray"
            aria-label={IMPORT_LABEL}
            onClick={() => void importHistory(refresh)}
          >
            <IconFileImport size={18} />
          </ActionIcon>
        </Tooltip>
        <Tooltip label="Actualizar">
          <ActionIcon
            variant="subtle"
            color="gray"
            aria-label="Actualizar"
            loading={busy}
            onClick={() => void refreshNow()}
          >
            <IconRefresh size={18} />
          </ActionIcon>
        </Tooltip>
      </Group>
    </Group>
  );
}
