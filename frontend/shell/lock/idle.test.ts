import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { watchIdle } from './idle';

describe('watchIdle', () => {
  const target = new EventTarget();
  let onIdle: ReturnType<typeof vi.fn<() => void>>;
  let stop: () => void;

  beforeEach(() => {
    vi.useFakeTimers({ now: 0 });
    onIdle = vi.fn();
    stop = watchIdle({ idleMinutes: 5, lastActivity: { current: Date.now() }, onIdle, target: target as Window });
  });
  afterEach(() => {
    stop();
    vi.useRealTimers();
  });

  it('locks between the idle time and 15 s after it without input', () => {
    vi.advanceTimersByTime(5 * 60_000);
    expect(onIdle).not.toHaveBeenCalled();
    vi.advanceTimersByTime(15_000);
    expect(onIdle).toHaveBeenCalledTimes(1);
  });

  it.each(['mousemove', 'mousedown', 'keydown', 'wheel'])('counts a %s as use', (name) => {
    vi.advanceTimersByTime(4 * 60_000);
    target.dispatchEvent(new Event(name));
    vi.advanceTimersByTime(4 * 60_000);
    expect(onIdle).not.toHaveBeenCalled();
    vi.advanceTimersByTime(75_000);
    expect(onIdle).toHaveBeenCalled();
  });

  it('neither checks nor listens once stopped', () => {
    stop();
    target.dispatchEvent(new Event('keydown'));
    vi.advanceTimersByTime(60 * 60_000);
    expect(onIdle).not.toHaveBeenCalled();
  });
});
