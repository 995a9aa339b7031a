import { describe, expect, it } from 'vitest';
import { listPrefKeys, parkRealPrefs, restoreRealPrefs, type PrefStorage } from './switch';

/** Local storage over a Map, in insertion order like the browser's. */
function memoryStorage(entries: Record<string, string>): PrefStorage & { entries(): Record<string, string> } {
  const map = new Map(Object.entries(entries));
  return {
    get length() {
      return map.size;
    },
    key: (index) => [...map.keys()][index] ?? null,
    getItem: (key) => map.get(key) ?? null,
    setItem: (key, value) => void map.set(key, String(value)),
    removeItem: (key) => void map.delete(key),
    entries: () => Object.fromEntries(map),
  };
}

const userPrefs = {
  'tavlo.colors': '{"profit":"#2fb344","loss":"#e03131","accent":"#c9a84d"}',
  'tavlo.sidebar.collapsed': 'true',
  'tavlo.trades.accounts': '["rithmic/apex-1"]',
};
const unrelated = { other: 'kept', tavloLock: 'x' };

describe('demo switch', () => {
  it('lists only the keys that begin "tavlo."', () => {
    expect(listPrefKeys(memoryStorage({ ...userPrefs, ...unrelated, tavloDemo: '1' }))).toEqual(Object.keys(userPrefs));
  });

  it('entering parks every preference, removes it and raises the flag; other keys stay', () => {
    const storage = memoryStorage({ ...userPrefs, ...unrelated });
    parkRealPrefs(storage);
    expect(storage.entries()).toEqual({ ...unrelated, tavloRealPrefs: JSON.stringify(userPrefs), tavloDemo: '1' });
  });

  it('entering and leaving gives back every preference of the user as it was, demo ones dropped', () => {
    const storage = memoryStorage({ ...userPrefs, ...unrelated });
    parkRealPrefs(storage);
    storage.setItem('tavlo.sidebar.collapsed', 'false');
    storage.setItem('tavlo.dashboard.tab', '"compare"');
    restoreRealPrefs(storage);
    expect(storage.entries()).toEqual({ ...userPrefs, ...unrelated });
  });

  it.each([
    { case: 'no parked text', parked: undefined },
    { case: 'damaged parked text', parked: '{"tavlo.colors": "#12' },
    { case: 'parked text that is no object', parked: 'null' },
  ])('leaving with $case still ends demo mode and drops the demo preferences', ({ parked }) => {
    const storage = memoryStorage({
      ...unrelated,
      tavloDemo: '1',
      'tavlo.sidebar.collapsed': 'false',
      ...(parked === undefined ? {} : { tavloRealPrefs: parked }),
    });
    restoreRealPrefs(storage);
    expect(storage.entries()).toEqual(unrelated);
  });

  it('leaving writes back only text values of the parked object', () => {
    const storage = memoryStorage({ tavloDemo: '1', tavloRealPrefs: '{"tavlo.a":"1","tavlo.b":2,"tavlo.c":null}' });
    restoreRealPrefs(storage);
    expect(storage.entries()).toEqual({ 'tavlo.a': '1' });
  });
});
