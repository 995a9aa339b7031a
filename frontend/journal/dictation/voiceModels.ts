// The speech models offered in the settings and what their downloads weigh.
import type { WhisperStatus } from '../../host/commands';

export interface VoiceModel {
  id: string;
  label: string;
  /** Download size in bytes. */
  size: number;
  help: string;
}

export const voiceModels: readonly VoiceModel[] = [
  {
    id: 'turbo',
    label: 'Preciso',
    size: 574_041_195,
    help: 'Whisper large-v3 turbo. El que mejor entiende español con términos en inglés; tarda un par de segundos por frase.',
  },
  {
    id: 'small',
    label: 'Rápido',
    size: 190_085_487,
    help: 'Whisper small. Más ligero y rápido, algo menos fino con los términos en inglés.',
  },
];

/** The engine's archive as this build packs it; downloaded along with the first model. */
export { ENGINE_SIZE as engineSize } from './engineSize';

/** Bytes divided by a million, to the nearest whole number, halves up. */
export const megabytes = (bytes: number) => `${Math.floor(bytes / 1_000_000 + 0.5)} MB`;

/** What pressing a model's download fetches: the model, and the engine while it is missing. */
export const downloadSize = (model: VoiceModel, status: WhisperStatus, engineBytes: number) =>
  model.size + (status.engine ? 0 : engineBytes);

/** Per cent of the download under way against the whole install, never over 100. */
export const downloadPercent = (status: WhisperStatus, total: number) =>
  Math.min(100, ((status.downloading ?? 0) / total) * 100);

/** The word field's text as a list: split at commas, semicolons and line breaks, trimmed, each word once. */
export function parseWords(text: string): string[] {
  const words = text
    .split(/[,;\r\n]/)
    .map((piece) => piece.trim())
    .filter((piece) => piece !== '');
  return [...new Set(words)];
}
