// @vitest-environment jsdom
import { describe, expect, it, vi } from 'vitest';
import { openNodeDb } from '../../testing/testHost';
import { setSetting } from '../../data/db/settings';
import { currentCodeError, newCodeError, withIdleMinutes, withNewCode, withNewRecoveryCode } from './accessActions';
import {
  applyLockConfig,
  defaultLockConfig,
  LOCK_CHANGED_EVENT,
  loadLockConfig,
  withoutLock,
  type LockConfig,
} from './lockConfig';
import { verifyLockCode, verifyRecoveryCode } from './lockCrypto';

describe('newCodeError', () => {
  it.each([
    ['pin', '1234', '1234', null],
    ['pin', '12345678', '12345678', null],
    ['pin', '123', '123', 'El PIN debe tener de 4 a 8 cifras'],
    ['pin', '123456789', '123456789', 'El PIN debe tener de 4 a 8 cifras'],
    ['pin', '12a4', '12a4', 'El PIN debe tener de 4 a 8 cifras'],
    ['pin', '1234', '1243', 'Los dos códigos no coinciden'],
    ['password', 'abcde', 'abcde', 'La contraseña debe tener al menos 6 caracteres'],
    ['password', '123456', '123456', null],
    ['password', 'secreto', 'Secreto', 'Los dos códigos no coinciden'],
  ] as const)('%s %j repeated %j gives %j', (kind, code, repeat, error) => {
    expect(newCodeError(kind, code, repeat)).toBe(error);
  });
});

describe('code changes', () => {
  const base: LockConfig = { ...defaultLockConfig, hello: true, idleMinutes: 15 };

  it('sets a code with a fresh recovery code, keeping Windows Hello and the idle time', async () => {
    const { config, recoveryCode } = await withNewCode(base, '2468');
    expect(config).toMatchObject({ hello: true, idleMinutes: 15, code: { numeric: true, length: 4 } });
    expect(await verifyLockCode(config, '2468')).toBe(true);
    expect(await verifyRecoveryCode(config, recoveryCode)).toBe(true);

    const changed = await withNewCode(config, 'otra clave');
    expect(await verifyRecoveryCode(changed.config, recoveryCode)).toBe(false);
    expect(await currentCodeError(changed.config, '2468')).toBe('La contraseña actual no es correcta');
    expect(await currentCodeError(config, '2469')).toBe('El PIN actual no es correcto');
    expect(await currentCodeError(changed.config, 'otra clave')).toBeNull();
  });

  it('replaces only the recovery code on request', async () => {
    const first = await withNewCode(base, '135790');
    const second = await withNewRecoveryCode(first.config);
    expect(second.config.code).toBe(first.config.code);
    expect(await verifyRecoveryCode(second.config, first.recoveryCode)).toBe(false);
    expect(await verifyRecoveryCode(second.config, second.recoveryCode)).toBe(true);
  });

  it.each([
    [0, null],
    [5, 5],
    [60, 60],
  ] as const)('stores the idle choice %i as %j', (minutes, stored) => {
    expect(withIdleMinutes(base, minutes).idleMinutes).toBe(stored);
  });

  it('keeps only the idle time when the lock screen removes the lock', () => {
    const locked: LockConfig = { ...base, code: { salt: 's', hash: 'h', iterations: 1, numeric: true, length: 4 } };
    expect(withoutLock(locked)).toEqual({ ...defaultLockConfig, idleMinutes: 15 });
  });
});

describe('the stored configuration', () => {
  it('lays a partial or missing setting over the defaults', async () => {
    await openNodeDb();
    expect(await loadLockConfig()).toEqual(defaultLockConfig);
    await setSetting('lock.config', { idleMinutes: 30 });
    expect(await loadLockConfig()).toEqual({ ...defaultLockConfig, idleMinutes: 30 });
  });

  it('announces a stored change, and nothing when storing fails', async () => {
    const heard = vi.fn();
    window.addEventListener(LOCK_CHANGED_EVENT, heard);
    const { sql } = await openNodeDb();
    await applyLockConfig({ ...defaultLockConfig, hello: true });
    expect(await loadLockConfig()).toMatchObject({ hello: true });
    expect(heard).toHaveBeenCalledTimes(1);

    vi.spyOn(sql, 'execute').mockRejectedValueOnce('database is locked');
    await expect(applyLockConfig(defaultLockConfig)).rejects.toBe('database is locked');
    expect(heard).toHaveBeenCalledTimes(1);
    window.removeEventListener(LOCK_CHANGED_EVENT, heard);
  });
});
