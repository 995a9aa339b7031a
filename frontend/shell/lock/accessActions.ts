// What the settings' access section does to the lock configuration, apart from showing it.
import type { IdleMinutes, LockConfig } from './lockConfig';
import { makeLockCode, makeRecoveryHash, newRecoveryCode, verifyLockCode } from './lockCrypto';
import { accessTexts } from './texts';

export type CodeKind = 'pin' | 'password';

const PIN_SHAPE = /^[0-9]{4,8}$/;
const PASSWORD_MIN_LENGTH = 6;

/** The form's error for a new code and its repetition, or null when both are fine. */
export function newCodeError(kind: CodeKind, code: string, repeat: string): string | null {
  if (kind === 'pin' && !PIN_SHAPE.test(code)) return accessTexts.pinShape;
  if (kind === 'password' && code.length < PASSWORD_MIN_LENGTH) return accessTexts.passwordShort;
  if (code !== repeat) return accessTexts.mismatch;
  return null;
}

/** Null when `typed` is the stored code, else the error that names the code's kind. */
export async function currentCodeError(config: LockConfig, typed: string): Promise<string | null> {
  if (await verifyLockCode(config, typed)) return null;
  return config.code?.numeric ? accessTexts.wrongCurrentPin : accessTexts.wrongCurrentPassword;
}

/** A configuration change that comes with a recovery code to show once. */
export interface WithRecoveryCode {
  config: LockConfig;
  recoveryCode: string;
}

async function withFreshRecovery(config: LockConfig): Promise<WithRecoveryCode> {
  const recoveryCode = newRecoveryCode();
  return { config: { ...config, recovery: await makeRecoveryHash(recoveryCode) }, recoveryCode };
}

/** Sets or changes the code; the recovery code is always replaced with it. Windows Hello and the idle time stay. */
export async function withNewCode(config: LockConfig, code: string): Promise<WithRecoveryCode> {
  return withFreshRecovery({ ...config, code: await makeLockCode(code) });
}

export const withNewRecoveryCode = (config: LockConfig) => withFreshRecovery(config);

export const withHello = (config: LockConfig, hello: boolean): LockConfig => ({ ...config, hello });

/** The selector's 0 ("Nunca") is stored as null. */
export const withIdleMinutes = (config: LockConfig, minutes: IdleMinutes | 0): LockConfig => ({
  ...config,
  idleMinutes: minutes === 0 ? null : minutes,
});
