import { notifications } from '@mantine/notifications';
import { isDesktop } from '../../host/bridge';
import { open } from '../../host/dialog';
import { documentDir } from '../../host/path';
import { isDemo } from '../db/db';
import { hostFolderFs } from '../watcher/hostFolderFs';
import type { TavloEnv } from './tavloStore';

/** The provider's surroundings in the app: the host's files, folder dialog and Mantine's notifications. */
export const hostTavloEnv: TavloEnv = {
  desktop: isDesktop,
  demo: isDemo,
  fs: hostFolderFs,
  async pickFolder({ title, defaultPath }) {
    const picked = await open({ directory: true, multiple: false, title, defaultPath });
    return Array.isArray(picked) ? (picked[0] ?? null) : picked;
  },
  documentDir,
  notify: (notice) => void notifications.show({ ...notice }),
};
