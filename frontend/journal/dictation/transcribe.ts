// One dictation's recording to text: the recording goes into the one file that the host reads, so
// transcriptions run one after another, never two at once.
import { getHost } from '../../host/host';
import { cleanTranscript } from './cleanTranscript';
import { buildPrompt } from './prompt';
import type { VoiceSettings } from './voiceSettings';

export const RECORDING_PATH = 'whisper/rec.wav';

let previous: Promise<unknown> = Promise.resolve();

/** Resolves with the cleaned transcript, possibly empty; rejects with the file service's or the host's text. */
export function transcribe(wav: Uint8Array, settings: VoiceSettings): Promise<string> {
  const run = previous.then(() => transcribeNow(wav, settings));
  previous = run.catch(() => undefined);
  return run;
}

async function transcribeNow(wav: Uint8Array, settings: VoiceSettings): Promise<string> {
  const host = getHost();
  await host.fs.writeFile(RECORDING_PATH, wav, { baseDir: 'AppData' });
  const text = await host.commands.whisperTranscribe(settings.model, settings.language, buildPrompt(settings.glossary));
  return cleanTranscript(text, settings.glossary);
}
