import { describe, expect, it, vi } from 'vitest';
import type { LaunchMode } from '../host/commands';
import { startUp, type StartupSteps } from './startup';

/** Start-up steps that record their calls; `overrides` replace single steps. */
function recordingSteps(overrides: Partial<StartupSteps> = {}) {
  const calls: string[] = [];
  const step =
    <T>(name: string, result: T) =>
    async () => {
      calls.push(name);
      return result;
    };
  const steps: StartupSteps = {
    isDesktop: true,
    isDemo: false,
    restorePrefs: step('restorePrefs', undefined),
    seedDemo: step('seedDemo', undefined),
    fetchLaunchMode: step<LaunchMode>('fetchLaunchMode', 'normal'),
    exit: async (code) => calls.push(`exit ${code}`),
    render: () => void calls.push('render'),
    ...overrides,
  };
  return { steps, calls };
}

const quietConsole = () => {
  vi.spyOn(console, 'warn').mockImplementation(() => {});
  vi.spyOn(console, 'error').mockImplementation(() => {});
};

describe('startUp', () => {
  it.each([
    { case: 'desktop', isDesktop: true, isDemo: false, order: ['restorePrefs', 'fetchLaunchMode', 'render'] },
    {
      case: 'desktop demo',
      isDesktop: true,
      isDemo: true,
      order: ['restorePrefs', 'seedDemo', 'fetchLaunchMode', 'render'],
    },
    { case: 'plain browser', isDesktop: false, isDemo: false, order: ['restorePrefs', 'render'] },
    { case: 'plain browser with the demo flag', isDesktop: false, isDemo: true, order: ['restorePrefs', 'render'] },
  ])('runs its steps in order: $case', async ({ isDesktop, isDemo, order }) => {
    const { steps, calls } = recordingSteps({ isDesktop, isDemo });
    expect(await startUp({ ...steps, isDesktop, isDemo })).toBe('rendered');
    expect(calls).toEqual(order);
  });

  it('ends a scheduled launch with code 0 after restoring the preferences, rendering nothing', async () => {
    const { steps, calls } = recordingSteps();
    steps.fetchLaunchMode = async () => (calls.push('fetchLaunchMode'), 'scheduled');
    expect(await startUp(steps)).toBe('scheduled');
    expect(calls).toEqual(['restorePrefs', 'fetchLaunchMode', 'exit 0']);
  });

  it('renders although the preferences, the demo seed and the launch mode all fail', async () => {
    quietConsole();
    const failing = (calls: string[], name: string) => async () => {
      calls.push(name);
      throw new Error(`${name} failed`);
    };
    const { steps, calls } = recordingSteps({ isDemo: true });
    steps.restorePrefs = failing(calls, 'restorePrefs');
    steps.seedDemo = failing(calls, 'seedDemo');
    steps.fetchLaunchMode = failing(calls, 'fetchLaunchMode');
    expect(await startUp(steps)).toBe('rendered');
    expect(calls).toEqual(['restorePrefs', 'seedDemo', 'fetchLaunchMode', 'render']);
    expect(console.warn).toHaveBeenCalledWith('prefs not restored', expect.any(Error));
    expect(console.error).toHaveBeenCalledWith('demo seed', expect.any(Error));
  });

  it('waits for each step before the next one starts', async () => {
    let releasePrefs!: () => void;
    const { steps, calls } = recordingSteps();
    steps.restorePrefs = () => new Promise((resolve) => (releasePrefs = resolve));
    const started = startUp(steps);
    await Promise.resolve();
    expect(calls).toEqual([]);
    releasePrefs();
    await started;
    expect(calls).toEqual(['fetchLaunchMode', 'render']);
  });
});
