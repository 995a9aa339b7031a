import { notifications } from '@mantine/notifications';
import { getHost } from '../../host/host';
import { isDemo } from '../db/db';
import { hostFolderFs } from '../watcher/hostFolderFs';
import type { TavloEnv } from './tavloStore';

/** The provider's surroundings in the app: the host's files, folder dialog and Mantine's notifications. */
export const hostTavloEnv: TavloEnv = {
  get desktop() {
    return getHost().capabilities.desktop;
  },
  demo: isDemo,
  fs: hostFolderFs,
  async pickFolder({ title, defaultPath }) {
    const picked = await getHost().dialog.open({ directory: true, multiple: false, title, defaultPath });
    return Array.isArray(picked) ? (picked[0] ?? null) : picked;
  },
  documentDir: () => getHost().path.resolveDirectory('Document'),
  notify: (notice) => void notifications.show({ ...notice }),
};
