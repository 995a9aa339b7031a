// The program's own host commands (not gated by the capability tables).
import { invoke } from './bridge';

export type LaunchMode = 'normal' | 'scheduled';

export interface WhisperStatus {
  engine: boolean;
  models: string[];
  /** Bytes of the partial download under way, or null. */
  downloading: number | null;
}

export interface HostCommands {
  launchMode(): Promise<LaunchMode>;
  /** Opens an https address in the user's browser. */
  openUrl(url: string): Promise<void>;
  secretGet(name: string): Promise<string | null>;
  /** A missing, null or empty value deletes the secret. */
  secretSet(name: string, value?: string | null): Promise<void>;
  secretExists(name: string): Promise<boolean>;
  /** Grants the history folder beside the execution folder `fillsDir`; false when there is none to grant. */
  allowDeepchartsHistory(fillsDir: string): Promise<boolean>;
  openDataFolder(): Promise<void>;
  resetShortcutIcon(): Promise<void>;
  helloAvailable(): Promise<boolean>;
  helloVerify(reason: string): Promise<boolean>;
  whisperStatus(): Promise<WhisperStatus>;
  whisperInstall(modelId: string): Promise<void>;
  whisperTranscribe(modelId: string, language: string, prompt: string): Promise<string>;
  whisperRemoveModel(modelId: string): Promise<void>;
  voiceTyping(): Promise<void>;
}

const done = () => undefined;

export const desktopCommands: HostCommands = {
  launchMode: () => invoke('launch_mode'),
  openUrl: (url) => invoke<null>('open_url', { url }).then(done),
  secretGet: (name) => invoke('secret_get', { name }),
  secretSet: (name, value) => invoke<null>('secret_set', value === undefined ? { name } : { name, value }).then(done),
  secretExists: (name) => invoke('secret_exists', { name }),
  allowDeepchartsHistory: (fillsDir) => invoke('allow_deepcharts_history', { fillsDir }),
  openDataFolder: () => invoke<null>('open_data_folder').then(done),
  resetShortcutIcon: () => invoke<null>('reset_shortcut_icon').then(done),
  helloAvailable: () => invoke('hello_available'),
  helloVerify: (reason) => invoke('hello_verify', { reason }),
  whisperStatus: () => invoke('whisper_status'),
  whisperInstall: (modelId) => invoke<null>('whisper_install', { modelId }).then(done),
  whisperTranscribe: (modelId, language, prompt) => invoke('whisper_transcribe', { modelId, language, prompt }),
  whisperRemoveModel: (modelId) => invoke<null>('whisper_remove_model', { modelId }).then(done),
  voiceTyping: () => invoke<null>('voice_typing').then(done),
};
