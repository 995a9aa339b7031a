// The program's own host commands (not gated by the capability tables).
import { invoke } from './bridge';

export type LaunchMode = 'normal' | 'scheduled';

export interface WhisperStatus {
  engine: boolean;
  models: string[];
  /** Bytes of the partial download under way, or null. */
  downloading: number | null;
}

const done = () => undefined;

export const launchMode = () => invoke<LaunchMode>('launch_mode');

/** Opens an https address in the user's browser. */
export const openUrl = (url: string) => invoke<null>('open_url', { url }).then(done);

export const secretGet = (name: string) => invoke<string | null>('secret_get', { name });
/** A missing, null or empty value deletes the secret. */
export const secretSet = (name: string, value?: string | null) =>
  invoke<null>('secret_set', value === undefined ? { name } : { name, value }).then(done);
export const secretExists = (name: string) => invoke<boolean>('secret_exists', { name });

/** Grants the history folder beside the execution folder `fillsDir`; false when there is none to grant. */
export const allowDeepchartsHistory = (fillsDir: string) => invoke<boolean>('allow_deepcharts_history', { fillsDir });

export const openDataFolder = () => invoke<null>('open_data_folder').then(done);
export const resetShortcutIcon = () => invoke<null>('reset_shortcut_icon').then(done);

export const helloAvailable = () => invoke<boolean>('hello_available');
export const helloVerify = (reason: string) => invoke<boolean>('hello_verify', { reason });

export const whisperStatus = () => invoke<WhisperStatus>('whisper_status');
export const whisperInstall = (modelId: string) => invoke<null>('whisper_install', { modelId }).then(done);
export const whisperTranscribe = (modelId: string, language: string, prompt: string) =>
  invoke<string>('whisper_transcribe', { modelId, language, prompt });
export const whisperRemoveModel = (modelId: string) => invoke<null>('whisper_remove_model', { modelId }).then(done);
export const voiceTyping = () => invoke<null>('voice_typing').then(done);
