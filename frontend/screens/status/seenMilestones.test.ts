// @vitest-environment jsdom
import { beforeEach, describe, expect, it, vi } from 'vitest';

const KEY = 'tavlo.accounts.seenMilestones';

/** The store as a fresh start of the program finds it. */
const freshStore = async () => {
  vi.resetModules();
  return import('./seenMilestones');
};

describe('seen milestones', () => {
  beforeEach(() => localStorage.clear());

  it.each<[string, string | null, string[]]>([
    ['a stored list', '["a/1:payout1","a/1:target:0"]', ['a/1:payout1', 'a/1:target:0']],
    ['nothing stored', null, []],
    ['unreadable text', '["a/1:payout1"', []],
    ['not a list', '{"a":1}', []],
    ['a list with other values', '["a/1:payout1",3,null]', ['a/1:payout1']],
  ])('starts from %s', async (_, stored, ids) => {
    if (stored !== null) localStorage.setItem(KEY, stored);
    const { seenMilestones } = await freshStore();
    expect([...seenMilestones()]).toEqual(ids);
  });

  it('appends a new id, stores the whole list and survives a restart; a known id changes nothing', async () => {
    localStorage.setItem(KEY, '["a/1:target:0"]');
    const { markMilestoneSeen, seenMilestones } = await freshStore();
    const before = seenMilestones();
    markMilestoneSeen('a/1:target:0');
    expect(seenMilestones()).toBe(before);
    markMilestoneSeen('a/1:payout1');
    expect(localStorage.getItem(KEY)).toBe('["a/1:target:0","a/1:payout1"]');
    expect([...(await freshStore()).seenMilestones()]).toEqual(['a/1:target:0', 'a/1:payout1']);
  });
});
