// What runs before anything is shown. Each step waits for the one before it; only a scheduled launch stops the
// start, every failure is logged and the start goes on.
import type { LaunchMode } from '../host/commands';
import { markStartupPaints } from './startupTiming';

export interface StartupSteps {
  isDesktop: boolean;
  isDemo: boolean;
  restorePrefs(): Promise<void>;
  seedDemo(): Promise<void>;
  fetchLaunchMode(): Promise<LaunchMode>;
  /** Ends the process; never settles when the host obeys. */
  exit(code: number): Promise<unknown>;
  render(): void;
}

export async function startUp(steps: StartupSteps): Promise<'scheduled' | 'rendered'> {
  try {
    await steps.restorePrefs();
  } catch (error) {
    console.warn('prefs not restored', error);
  }
  if (steps.isDemo && steps.isDesktop) {
    try {
      await steps.seedDemo();
    } catch (error) {
      console.error('demo seed', error);
    }
  }
  if (steps.isDesktop && (await steps.fetchLaunchMode().catch(() => 'normal')) === 'scheduled') {
    // The hidden window of a scheduled run is never shown.
    await steps.exit(0).catch((error: unknown) => console.error('exit', error));
    return 'scheduled';
  }
  markStartupPaints();
  steps.render();
  return 'rendered';
}
