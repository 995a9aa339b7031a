import { invoke, pullChannel } from './bridge';

/** Progress of a download, as the host's updater reports it on the download's channel. */
export type DownloadEvent =
  | { event: 'Started'; data: { contentLength: number | null } }
  | { event: 'Progress'; data: { chunkLength: number } }
  | { event: 'Finished' };

type ChannelMessage = DownloadEvent | { event: 'Done' } | { event: 'Failed'; data: { message: string } };

interface OfferedUpdate {
  rid: number;
  currentVersion: string;
  version: string;
  date: string | null;
  body: string | null;
  rawJson: Record<string, unknown>;
}

/** A newer version the release feed offers. */
export interface Update extends OfferedUpdate {
  /** Downloads the package, has the host check its signature and put the new program in place; resolves once
   *  installed. The running program stays the old version until it restarts. */
  downloadAndInstall(onEvent?: (event: DownloadEvent) => void): Promise<void>;
}

function downloadAndInstall(rid: number, onEvent: (event: DownloadEvent) => void): Promise<void> {
  return invoke<{ channel: number }>('plugin:updater|download_and_install', { rid }).then(
    ({ channel }) =>
      new Promise<void>((resolve, reject) => {
        const stop = pullChannel<ChannelMessage>(
          channel,
          (message) => {
            if (message.event === 'Done') resolve();
            else if (message.event === 'Failed') reject(new Error(message.data.message));
            else onEvent(message);
            if (message.event === 'Done' || message.event === 'Failed') stop();
          },
          () => reject(new Error('la descarga se ha interrumpido')),
        );
      }),
  );
}

/** Asks the release feed for a version newer than the running one; null when there is none. */
export async function check(): Promise<Update | null> {
  const offered = await invoke<OfferedUpdate | null>('plugin:updater|check');
  if (!offered) return null;
  return { ...offered, downloadAndInstall: (onEvent = () => undefined) => downloadAndInstall(offered.rid, onEvent) };
}
