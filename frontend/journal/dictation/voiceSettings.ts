// The user's dictation settings, the engine's state as the host reports it, and the choice of what to dictate with.
import { getSetting, setSetting } from '../../data/db/settings';
import { settingKeys } from '../../data/db/keys';
import type { WhisperStatus } from '../../host/commands';
import { getHost } from '../../host/host';

export interface VoiceSettings {
  /** A model id of the host's model table: "turbo" or "small". */
  model: string;
  /** "es" or "auto", handed to the transcription unchanged. */
  language: string;
  /** The user's own words, trimmed, non-empty and without repeats, in the user's order. */
  glossary: string[];
}

export const defaultVoiceSettings: VoiceSettings = settingKeys.voiceSettings.fallback;

/** Stored members overlay the defaults one by one; members beyond ours are carried along. */
export async function loadVoiceSettings(): Promise<VoiceSettings> {
  const stored = await getSetting<Partial<VoiceSettings>>(settingKeys.voiceSettings.key, {});
  return { ...defaultVoiceSettings, ...stored };
}

export const saveVoiceSettings = (settings: VoiceSettings) => setSetting(settingKeys.voiceSettings.key, settings);

export const voiceStatus = (): Promise<WhisperStatus> => getHost().commands.whisperStatus();
export const installVoiceModel = (modelId: string) => getHost().commands.whisperInstall(modelId);
export const removeVoiceModel = (modelId: string) => getHost().commands.whisperRemoveModel(modelId);

/**
 * The settings to dictate with: as stored when their model is installed, else with the first installed model
 * (not stored); null without the engine or without any model.
 */
export function chooseVoiceSettings(status: WhisperStatus, settings: VoiceSettings): VoiceSettings | null {
  if (!status.engine) return null;
  if (status.models.includes(settings.model)) return settings;
  const [first] = status.models;
  return first === undefined ? null : { ...settings, model: first };
}

export async function activeVoiceSettings(): Promise<VoiceSettings | null> {
  const [status, settings] = await Promise.all([voiceStatus(), loadVoiceSettings()]);
  return chooseVoiceSettings(status, settings);
}
