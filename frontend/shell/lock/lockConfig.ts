// The stored lock settings and the page-wide event that announces each change.
import { getSetting, setSetting } from '../../data/db/settings';
import { settingKeys } from '../../data/db/keys';
import type { LockCode, RecoveryHash } from './lockCrypto';

export type IdleMinutes = 5 | 15 | 30 | 60;

export interface LockConfig {
  code: LockCode | null;
  recovery: RecoveryHash | null;
  hello: boolean;
  idleMinutes: IdleMinutes | null;
}

export const LOCK_CHANGED_EVENT = 'tavlo:lock-changed';

export const defaultLockConfig: LockConfig = settingKeys.lockConfig.fallback;

/** A missing setting or member takes the default. */
export async function loadLockConfig(): Promise<LockConfig> {
  const stored = await getSetting<Partial<LockConfig> | null>(settingKeys.lockConfig.key, null);
  return { ...defaultLockConfig, ...stored };
}

/** A read of the configuration started before the gate mounts, and its answer once it has come. */
export interface EarlyLockConfig {
  read: Promise<LockConfig>;
  answer: LockConfig | null;
}

/**
 * Starts the gate's first read at once. Start-up issues it beside the preferences, so the answer is usually in
 * before the first render and the gate decides at its first frame, without a loader and a round trip after it.
 */
export function readLockConfigEarly(): EarlyLockConfig {
  const early: EarlyLockConfig = { read: loadLockConfig(), answer: null };
  // A failure is the gate's to show, when it takes the read.
  early.read.then((config) => (early.answer = config)).catch(() => undefined);
  return early;
}

export const saveLockConfig = (config: LockConfig) => setSetting(settingKeys.lockConfig.key, config);

export const notifyLockChanged = () => window.dispatchEvent(new Event(LOCK_CHANGED_EVENT));

/** Stores the whole configuration and tells the gate; a failed store announces nothing. */
export async function applyLockConfig(config: LockConfig): Promise<void> {
  await saveLockConfig(config);
  notifyLockChanged();
}

/** What removing the lock from the lock screen leaves: only the idle time survives, for the next code. */
export const withoutLock = (config: LockConfig): LockConfig => ({
  ...defaultLockConfig,
  idleMinutes: config.idleMinutes,
});
