import { notifications } from '@mantine/notifications';
import { getHost } from '../../host/host';
import { failureText } from '../../data/format/errorText';
import { importNewsHistory } from '../../data/news/importCalendar';

/**
 * Asks for a calendar file, stores its events and reloads the calendar. Cancelling does nothing; a file that
 * cannot be read or stored is reported and stores nothing. The reload reports its own failure through the provider.
 */
export async function importHistory(refresh: () => Promise<void>): Promise<void> {
  let count: number;
  try {
    const path = await getHost().dialog.open({
      title: 'Histórico de noticias (CSV o JSON)',
      multiple: false,
      filters: [{ name: 'Calendario', extensions: ['csv', 'json'] }],
    });
    if (typeof path !== 'string') return;
    count = await importNewsHistory(path, await getHost().fs.readTextFile(path));
  } catch (error) {
    notifications.show({ color: 'red', title: 'No se pudo importar', message: failureText(error) });
    return;
  }
  await refresh();
  notifications.show({
    color: 'teal',
    title: 'Noticias importadas',
    message: `${count} eventos añadidos al histórico.`,
  });
}
