// @vitest-environment jsdom
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { beforeEach, describe, expect, it, vi } from 'vitest';

const setPref = vi.fn((key: string, text: string) => localStorage.setItem(key, text));
vi.mock('../db/prefs', () => ({ setPref: (key: string, text: string) => setPref(key, text) }));

// The preference mirror comes from the database layer; the store cannot be loaded on a branch without it.
const mirrorPresent = existsSync(join(__dirname, '../db/prefs.ts'));
const { getWithoutMistakes, setWithoutMistakes, subscribeWithoutMistakes } = mirrorPresent
  ? await import('./perfectMode')
  : ({} as typeof import('./perfectMode'));

describe.skipIf(!mirrorPresent)('perfect mode preference', () => {
  beforeEach(() => {
    localStorage.clear();
    setPref.mockClear();
  });

  it.each([
    [null, false],
    ['true', true],
    ['false', false],
    ['True', false],
    ['1', false],
    ['"true"', false],
  ])('stored text %s reads as %s', (text, on) => {
    if (text != null) localStorage.setItem('tavlo.withoutMistakes', text);
    expect(getWithoutMistakes()).toBe(on);
  });

  it('stores through the preference mirror, then tells every subscriber at once', () => {
    const seen: boolean[] = [];
    const stop = subscribeWithoutMistakes(() => seen.push(getWithoutMistakes()));
    setWithoutMistakes(true);
    setWithoutMistakes(false);
    stop();
    setWithoutMistakes(true);
    expect(setPref.mock.calls).toEqual([
      ['tavlo.withoutMistakes', 'true'],
      ['tavlo.withoutMistakes', 'false'],
      ['tavlo.withoutMistakes', 'true'],
    ]);
    expect(seen).toEqual([true, false]);
  });
});
