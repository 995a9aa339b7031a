import { beforeEach, describe, expect, it, vi } from 'vitest';
import { installNodeHost } from '../../testing/testHost';
import { transcribe } from './transcribe';

const host = { log: [] as string[], replies: [] as ((text: string) => void)[] };
const settings = { model: 'small', language: 'es', glossary: ['Zona Faro'] };
const until = (check: () => boolean) => vi.waitFor(() => expect(check()).toBe(true));

beforeEach(() => {
  host.log = [];
  host.replies = [];
  const { fs, commands } = installNodeHost();
  fs.writeFile = async (path, data, options) => {
    host.log.push(`write ${path} ${data[0]} ${JSON.stringify(options)}`);
  };
  commands.whisperTranscribe = (model, language, prompt) => {
    host.log.push(`transcribe ${model} ${language} ${prompt.includes('Zona Faro')}`);
    return new Promise<string>((resolve, reject) =>
      host.replies.push((text) => (text === 'fail' ? reject(new Error('no hay grabación')) : resolve(text))),
    );
  };
});

describe('transcribe', () => {
  it('writes the recording, calls the host with the settings and the prompt, and cleans the reply', async () => {
    const text = transcribe(new Uint8Array([7]), settings);
    await until(() => host.replies.length === 1);
    host.replies[0]!('  zona faro  ');
    expect(await text).toBe('Zona Faro');
    expect(host.log).toEqual(['write whisper/rec.wav 7 {"baseDir":"AppData"}', 'transcribe small es true']);
  });

  it('runs a second transcription only after the first one ended, also when the first one failed', async () => {
    const first = transcribe(new Uint8Array([1]), settings);
    const second = transcribe(new Uint8Array([2]), settings);
    await until(() => host.replies.length === 1);
    expect(host.log).toEqual(['write whisper/rec.wav 1 {"baseDir":"AppData"}', 'transcribe small es true']);

    host.replies[0]!('fail');
    await expect(first).rejects.toThrow('no hay grabación');
    await until(() => host.replies.length === 2);
    expect(host.log.slice(2)).toEqual(['write whisper/rec.wav 2 {"baseDir":"AppData"}', 'transcribe small es true']);
    host.replies[1]!('');
    expect(await second).toBe('');
  });
});
