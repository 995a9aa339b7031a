import { notifications } from '@mantine/notifications';
import { useEffect } from 'react';
import { errorText } from '../data/format/errorText';
import { backupIfDue } from '../data/backup/backup';

export const backupCheckIntervalMs = 3_600_000;

/** While `active`: a backup when one is due, at once and every hour; a failure is shown and the next hour retries. */
export function useBackupCheck(active: boolean): void {
  useEffect(() => {
    if (!active) return;
    const check = () =>
      void backupIfDue().catch((error: unknown) =>
        notifications.show({ color: 'orange', title: 'Copia de seguridad pendiente', message: errorText(error) }),
      );
    check();
    const timer = window.setInterval(check, backupCheckIntervalMs);
    return () => window.clearInterval(timer);
  }, [active]);
}
