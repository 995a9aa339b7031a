import { beforeEach, describe, expect, it } from 'vitest';
import type { Db } from '../../data/db/db';
import type { WhisperStatus } from '../../host/commands';
import { openNodeDb } from '../../testing/testHost';
import {
  chooseVoiceSettings,
  defaultVoiceSettings,
  loadVoiceSettings,
  saveVoiceSettings,
  type VoiceSettings,
} from './voiceSettings';

const settings: VoiceSettings = { model: 'turbo', language: 'auto', glossary: ['VWAP'] };
const status = (engine: boolean, models: string[]): WhisperStatus => ({ engine, models, downloading: null });

describe('chooseVoiceSettings', () => {
  it.each([
    ['no engine, whatever models lie there', status(false, ['turbo', 'small']), null],
    ['engine without any model', status(true, []), null],
    ['the chosen model installed', status(true, ['turbo', 'small']), settings],
    ['the chosen model removed: the first installed one', status(true, ['small']), { ...settings, model: 'small' }],
  ])('%s', (_, found, expected) => {
    expect(chooseVoiceSettings(found, settings)).toEqual(expected);
  });
});

describe('stored voice settings', () => {
  let db: Db;
  beforeEach(async () => ({ db } = await openNodeDb()));

  const store = (value: unknown) =>
    db.execute("INSERT INTO settings (key, value) VALUES ('voice.settings', $1)", [JSON.stringify(value)]);

  it('reads the defaults when nothing is stored, and writes nothing', async () => {
    expect(await loadVoiceSettings()).toEqual({ model: 'turbo', language: 'es', glossary: [] });
    expect(await db.select('SELECT * FROM settings WHERE key = $1', ['voice.settings'])).toEqual([]);
  });

  it('lays a partial record over the defaults and carries unknown members along', async () => {
    await store({ model: 'small', later: 1 });
    expect(await loadVoiceSettings()).toEqual({ ...defaultVoiceSettings, model: 'small', later: 1 });
  });

  it('replaces the whole record on save', async () => {
    await store({ model: 'small', language: 'auto' });
    await saveVoiceSettings({ model: 'turbo', language: 'es', glossary: ['B&R al VAH'] });
    expect(await loadVoiceSettings()).toEqual({ model: 'turbo', language: 'es', glossary: ['B&R al VAH'] });
  });

  it('fails when the stored text is not JSON', async () => {
    await db.execute("INSERT INTO settings (key, value) VALUES ('voice.settings', 'not json')");
    await expect(loadVoiceSettings()).rejects.toThrow();
  });
});
