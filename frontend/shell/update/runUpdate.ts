// The banner's update: a copy of the journal first, then the download with its progress, then a restart into the
// new version. Nothing is downloaded unless the copy succeeded.
import { backupBeforeUpdate } from '../../data/backup/backup';
import { errorText } from '../../data/format/errorText';
import type { DownloadEvent, Update } from '../../host/updater';

export type UpdateStep = 'idle' | 'backup' | 'download' | 'error';

export interface UpdateProgress {
  step: UpdateStep;
  pct: number;
  error?: string;
}

export const idleProgress: UpdateProgress = { step: 'idle', pct: 0 };

export interface UpdateSteps {
  backupBeforeUpdate(version: string): Promise<void>;
  restart(): Promise<unknown>;
}

const hostSteps: UpdateSteps = {
  // The backup code is in the main bundle already (the start-up check uses it), so it is imported directly.
  backupBeforeUpdate,
  restart: () => import('../../host/process').then((process) => process.restart()),
};

/** Runs the whole sequence, reporting each step; a failure of any step ends in `error` with its text. */
export async function runUpdate(
  update: Update,
  report: (progress: UpdateProgress) => void,
  steps: UpdateSteps = hostSteps,
): Promise<void> {
  try {
    report({ step: 'backup', pct: 0 });
    await steps.backupBeforeUpdate(update.currentVersion);
    report({ step: 'download', pct: 0 });
    let total = 0;
    let received = 0;
    await update.downloadAndInstall((event: DownloadEvent) => {
      if (event.event === 'Started') {
        total = event.data.contentLength ?? 0;
      } else if (event.event === 'Progress') {
        received += event.data.chunkLength;
        report({ step: 'download', pct: total > 0 ? (received / total) * 100 : 0 });
      }
    });
    await steps.restart();
  } catch (error) {
    report({ step: 'error', pct: 0, error: errorText(error) });
  }
}
