// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { startUpdateSchedule } from './updateSchedule';

const setVisibility = (state: 'visible' | 'hidden') =>
  Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => state });

describe('update check schedule', () => {
  let check: ReturnType<typeof vi.fn<() => Promise<unknown>>>;
  let stop: () => void;

  beforeEach(() => {
    vi.useFakeTimers();
    vi.setSystemTime(new Date('2026-12-17T09:00:00Z'));
    setVisibility('visible');
    check = vi.fn(() => Promise.resolve(null));
    stop = startUpdateSchedule(check);
  });
  afterEach(() => {
    stop();
    vi.useRealTimers();
  });

  it('asks 10 seconds after it starts and then every 15 minutes', () => {
    vi.advanceTimersByTime(9_999);
    expect(check).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(check).toHaveBeenCalledTimes(1);
    vi.advanceTimersByTime(900_000 - 10_000 - 1);
    expect(check).toHaveBeenCalledTimes(1);
    vi.advanceTimersByTime(1);
    expect(check).toHaveBeenCalledTimes(2);
    vi.advanceTimersByTime(900_000);
    expect(check).toHaveBeenCalledTimes(3);
  });

  it('asks when the window comes back only once the last attempt is over a minute old', () => {
    vi.advanceTimersByTime(10_000);
    expect(check).toHaveBeenCalledTimes(1);
    vi.advanceTimersByTime(30_000);
    window.dispatchEvent(new Event('focus'));
    window.dispatchEvent(new Event('focus'));
    expect(check).toHaveBeenCalledTimes(1);
    vi.advanceTimersByTime(30_001);
    window.dispatchEvent(new Event('focus'));
    expect(check).toHaveBeenCalledTimes(2);
    window.dispatchEvent(new Event('focus'));
    expect(check).toHaveBeenCalledTimes(2);
    vi.advanceTimersByTime(60_001);
    setVisibility('hidden');
    document.dispatchEvent(new Event('visibilitychange'));
    expect(check).toHaveBeenCalledTimes(2);
    setVisibility('visible');
    document.dispatchEvent(new Event('visibilitychange'));
    expect(check).toHaveBeenCalledTimes(3);
  });

  it('drops failed attempts silently and keeps asking on schedule', async () => {
    const unhandled = vi.fn();
    process.on('unhandledRejection', unhandled);
    check.mockImplementation(() => Promise.reject(new Error('sin red')));
    await vi.advanceTimersByTimeAsync(10_000);
    await vi.advanceTimersByTimeAsync(900_000);
    expect(check).toHaveBeenCalledTimes(2);
    expect(unhandled).not.toHaveBeenCalled();
    process.off('unhandledRejection', unhandled);
  });

  it('stops every timer and listener when stopped', () => {
    stop();
    vi.advanceTimersByTime(3_600_000);
    window.dispatchEvent(new Event('focus'));
    expect(check).not.toHaveBeenCalled();
  });
});
