import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createSaveQueue } from './saveQueue';

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

type Step = ['change', string] | ['wait', number] | ['flush'];

describe('save queue', () => {
  it.each<[string, Step[], string[]]>([
    ['nothing changed saves nothing', [['wait', 5000], ['flush']], []],
    [
      'changes closer than the delay give one save of the last',
      [
        ['change', 'a'],
        ['wait', 300],
        ['change', 'ab'],
        ['wait', 599],
        ['change', 'abc'],
        ['wait', 600],
      ],
      ['abc'],
    ],
    [
      'a pause longer than the delay gives two saves',
      [
        ['change', 'a'],
        ['wait', 700],
        ['change', 'a b'],
        ['wait', 600],
      ],
      ['a', 'a b'],
    ],
    [
      'the delay is not yet over at 599 ms',
      [
        ['change', 'a'],
        ['wait', 599],
      ],
      [],
    ],
    [
      'leaving with a save pending saves at once, and only once',
      [['change', 'a'], ['wait', 300], ['flush'], ['wait', 1000]],
      ['a'],
    ],
    ['leaving after the save saves nothing more', [['change', 'a'], ['wait', 600], ['flush']], ['a']],
  ])('%s', (_case, steps, saved) => {
    const queue = createSaveQueue(600);
    const done: string[] = [];
    for (const step of steps) {
      if (step[0] === 'change') {
        const text = step[1];
        queue.schedule(() => done.push(text));
      } else if (step[0] === 'wait') vi.advanceTimersByTime(step[1]);
      else queue.flush();
    }
    expect(done).toEqual(saved);
  });
});
