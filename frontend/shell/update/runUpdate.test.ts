import { describe, expect, it, vi } from 'vitest';
import type { DownloadEvent, Update } from '../../host/updater';
import { runUpdate, type UpdateProgress, type UpdateSteps } from './runUpdate';

const offered = (download: Update['downloadAndInstall']): Update => ({
  rid: 1,
  currentVersion: '0.5.1',
  version: '0.6.0',
  date: null,
  body: null,
  rawJson: {},
  downloadAndInstall: download,
});

const emitting = (events: DownloadEvent[]) =>
  vi.fn(async (onEvent?: (event: DownloadEvent) => void) => events.forEach((event) => onEvent?.(event)));

function run(update: Update, steps: Partial<UpdateSteps> = {}) {
  const reports: UpdateProgress[] = [];
  const calls: string[] = [];
  const allSteps: UpdateSteps = {
    backupBeforeUpdate: vi.fn(async (version: string) => void calls.push(`backup ${version}`)),
    restart: vi.fn(async () => void calls.push('restart')),
    ...steps,
  };
  return runUpdate(update, (progress) => reports.push(progress), allSteps).then(() => ({ reports, calls, allSteps }));
}

describe('runUpdate', () => {
  it('copies the journal, downloads with the share received so far, then restarts', async () => {
    const download = emitting([
      { event: 'Started', data: { contentLength: 400 } },
      { event: 'Progress', data: { chunkLength: 100 } },
      { event: 'Progress', data: { chunkLength: 300 } },
      { event: 'Finished' },
    ]);
    const { reports, calls } = await run(offered(download));
    expect(calls).toEqual(['backup 0.5.1', 'restart']);
    expect(reports).toEqual([
      { step: 'backup', pct: 0 },
      { step: 'download', pct: 0 },
      { step: 'download', pct: 25 },
      { step: 'download', pct: 100 },
    ]);
  });

  it('keeps the bar at 0 when the download has no total size', async () => {
    const download = emitting([
      { event: 'Started', data: { contentLength: null } },
      { event: 'Progress', data: { chunkLength: 100 } },
      { event: 'Finished' },
    ]);
    const { reports } = await run(offered(download));
    expect(reports.filter((r) => r.step === 'download').map((r) => r.pct)).toEqual([0, 0]);
  });

  it.each([
    [
      'the copy',
      { backupBeforeUpdate: () => Promise.reject(new Error('disco lleno')) },
      undefined,
      'disco lleno',
      false,
    ],
    [
      'the download',
      {},
      () => Promise.reject(new Error('la firma del paquete no es válida')),
      'la firma del paquete no es válida',
      true,
    ],
    ['the restart', { restart: () => Promise.reject('no se pudo reiniciar') }, undefined, 'no se pudo reiniciar', true],
  ] as const)('ends in error with the text when %s fails', async (_step, steps, failingDownload, text, downloaded) => {
    const download = vi.fn(failingDownload ?? (async () => undefined));
    const { reports, calls } = await run(offered(download), steps);
    expect(reports.at(-1)).toEqual({ step: 'error', pct: 0, error: text });
    expect(download).toHaveBeenCalledTimes(downloaded ? 1 : 0);
    expect(calls).not.toContain('restart');
  });
});
