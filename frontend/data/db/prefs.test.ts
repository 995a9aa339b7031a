// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { openNodeDb, type NodeDb } from '../../testing/testHost';
import { prefNames } from './keys';
import { prefWritesSettled, removePref, restorePrefs, setPref } from './prefs';
import { getSetting, setSetting } from './settings';

let env: NodeDb;
const mirrorRows = () => env.db.select("SELECT key, value FROM settings WHERE key LIKE 'ui.%' ORDER BY key");

beforeEach(async () => {
  localStorage.clear();
  env = await openNodeDb();
});

afterEach(() => {
  vi.restoreAllMocks();
});

describe('settings', () => {
  it('reads the stored JSON value, a stored null included, and the fallback only without a row', async () => {
    await setSetting('backup.folder', '/backups');
    await setSetting('deepcharts.folder', null);
    await setSetting('lock.config', { hello: true });
    expect(await getSetting('backup.folder', 'x')).toBe('/backups');
    expect(await getSetting('deepcharts.folder', '/fallback')).toBeNull();
    expect(await getSetting('lock.config', null)).toEqual({ hello: true });
    expect(await getSetting('voice.settings', 'fallback')).toBe('fallback');
    await setSetting('backup.folder', '/other');
    expect(await getSetting('backup.folder', null)).toBe('/other');
  });

  it('fails on a stored value that is not JSON', async () => {
    await env.db.execute("INSERT INTO settings VALUES ('backup.lastAt', 'not json')");
    await expect(getSetting('backup.lastAt', null)).rejects.toThrow(SyntaxError);
  });
});

describe('preference mirror', () => {
  it('writes storage at once and the same text, not encoded again, into the ui. row', async () => {
    setPref('tavlo.dashboard.tab', '"tags"');
    expect(localStorage.getItem('tavlo.dashboard.tab')).toBe('"tags"');
    await prefWritesSettled();
    expect(await mirrorRows()).toEqual([{ key: 'ui.tavlo.dashboard.tab', value: '"tags"' }]);
    removePref('tavlo.dashboard.tab');
    expect(localStorage.getItem('tavlo.dashboard.tab')).toBeNull();
    await prefWritesSettled();
    expect(await mirrorRows()).toEqual([]);
  });

  it('keeps two writes of one key in the order made when the service finishes them in reverse', async () => {
    env.sql.holdCalls();
    setPref('tavlo.news.currencies', '["USD"]');
    setPref('tavlo.news.currencies', '["EUR"]');
    removePref('tavlo.news.account');
    setPref('tavlo.news.account', '"rithmic/a"');
    await vi.waitFor(() => expect(env.sql.heldCount()).toBe(2));
    await env.sql.releaseHeld();
    await prefWritesSettled();
    expect(await mirrorRows()).toEqual([
      { key: 'ui.tavlo.news.account', value: '"rithmic/a"' },
      { key: 'ui.tavlo.news.currencies', value: '["EUR"]' },
    ]);
  });

  it('logs a failed database write and still keeps the storage copy', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    await env.db.execute('DROP TABLE settings');
    setPref('tavlo.sidebar.collapsed', 'true');
    await prefWritesSettled();
    expect(localStorage.getItem('tavlo.sidebar.collapsed')).toBe('true');
    expect(warn).toHaveBeenCalledWith('pref not saved', 'tavlo.sidebar.collapsed', 'no such table: settings');
  });

  it('restores at start: the database wins, storage-only prefs are copied in, legacy and demo keys stay out', async () => {
    await env.db.execute(
      `INSERT INTO settings VALUES ('ui.tavlo.dashboard.tab', '"tags"'), ('ui.tavlo.iconStyle', '"dark"')`,
    );
    localStorage.setItem('tavlo.dashboard.tab', '"summary"');
    localStorage.setItem('tavlo.dashboard.unit', '"r"');
    localStorage.setItem('tavloDemo', '0');
    localStorage.setItem('tavloRealPrefs', '{}');
    await restorePrefs();
    await prefWritesSettled();
    expect(localStorage.getItem('tavlo.dashboard.tab')).toBe('"tags"');
    expect(localStorage.getItem('tavlo.iconStyle')).toBeNull();
    expect(await mirrorRows()).toEqual([
      { key: 'ui.tavlo.dashboard.tab', value: '"tags"' },
      { key: 'ui.tavlo.dashboard.unit', value: '"r"' },
      { key: 'ui.tavlo.iconStyle', value: '"dark"' },
    ]);
  });

  it('survives a restart: a new handle on the same file and an empty storage get the preferences back', async () => {
    setPref('tavlo.colors', '{"profit":"#2fb344"}');
    setPref('tavlo.withoutMistakes', 'true');
    await prefWritesSettled();

    vi.resetModules();
    localStorage.clear();
    const { openNodeDb: reopen } = await import('../../testing/testHost');
    const prefs = await import('./prefs');
    const { prefStore } = await import('./prefStore');
    await reopen(env.dir);
    await prefs.restorePrefs();
    expect(localStorage.getItem('tavlo.colors')).toBe('{"profit":"#2fb344"}');
    expect(prefStore(prefNames.withoutMistakes).get()).toBe(true);
  });

  it('logs and goes on when the database cannot be read at start', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    await env.db.execute('DROP TABLE settings');
    localStorage.setItem('tavlo.dashboard.tab', '"tags"');
    await restorePrefs();
    expect(warn).toHaveBeenCalledWith('prefs not restored', 'no such table: settings');
    expect(localStorage.getItem('tavlo.dashboard.tab')).toBe('"tags"');
  });
});
