import { pbkdf2Sync } from 'node:crypto';
import { beforeAll, describe, expect, it } from 'vitest';
import {
  constantTimeEqual,
  deriveHash,
  fromBase64,
  LOCK_ITERATIONS,
  makeLockCode,
  makeRecoveryHash,
  newRecoveryCode,
  normalizeRecoveryCode,
  toBase64,
  verifyLockCode,
  verifyRecoveryCode,
  type LockCode,
  type RecoveryHash,
} from './lockCrypto';

describe('deriveHash', () => {
  it('is PBKDF2 with HMAC-SHA-256 over the UTF-8 bytes, 32 bytes in standard base64', async () => {
    const salt = Uint8Array.from({ length: 16 }, (_, i) => i * 17);
    const expected = pbkdf2Sync(Buffer.from('contraseña ñ€', 'utf8'), salt, 1000, 32, 'sha256').toString('base64');
    expect(await deriveHash('contraseña ñ€', salt, 1000)).toBe(expected);
  });

  it('round-trips bytes through base64 with padding', () => {
    const bytes = Uint8Array.from([0, 255, 128, 62, 63]);
    expect(toBase64(bytes)).toBe('AP+APj8=');
    expect(fromBase64(toBase64(bytes))).toEqual(bytes);
  });
});

describe('the lock code', () => {
  let pin: LockCode;
  beforeAll(async () => {
    pin = await makeLockCode('123456');
  });

  it('stores a 16-byte salt, a 32-byte key and the iteration count, never the code', () => {
    expect(pin).toMatchObject({ iterations: LOCK_ITERATIONS, numeric: true, length: 6 });
    expect(pin.salt).toHaveLength(24);
    expect(pin.hash).toHaveLength(44);
    expect(JSON.stringify(pin)).not.toContain('123456');
  });

  it('draws a new salt each time', async () => {
    expect((await makeLockCode('123456')).salt).not.toBe(pin.salt);
  });

  it.each([
    ['12345678', true, 8],
    ['0042', true, 4],
    ['123456a', false, 7],
    ['contraseña', false, 10],
    ['12 34', false, 5],
  ])('marks %j as numeric %s with length %i', async (code, numeric, length) => {
    expect(await makeLockCode(code)).toMatchObject({ numeric, length });
  });

  it('accepts the code itself and anything when there is no code', async () => {
    expect(await verifyLockCode({ code: pin }, '123456')).toBe(true);
    expect(await verifyLockCode({ code: null }, 'lo que sea')).toBe(true);
  });

  it.each(['', '12345', '1234567', '123457', ' 123456', '１２３４５６'])('refuses %j', async (typed) => {
    expect(await verifyLockCode({ code: pin }, typed)).toBe(false);
  });
});

describe('constantTimeEqual', () => {
  it.each([
    ['abc', 'abc', true],
    ['abc', 'abd', false],
    ['abc', 'ab', false],
    ['', 'a', false],
    ['', '', true],
  ])('%j vs %j gives %s', (a, b, equal) => {
    expect(constantTimeEqual(a, b)).toBe(equal);
  });
});

describe('the recovery code', () => {
  it('is four groups of four from 32 characters without I, O, 0 or 1', () => {
    const codes = Array.from({ length: 200 }, newRecoveryCode);
    for (const code of codes) expect(code).toMatch(/^[A-HJ-NP-Z2-9]{4}(-[A-HJ-NP-Z2-9]{4}){3}$/);
    expect(new Set(codes).size).toBe(codes.length);
  });

  it.each([
    ['abcd-efgh-jkmn-pqrs', 'ABCDEFGHJKMNPQRS'],
    ['  ab cd\tef-gh ', 'ABCDEFGH'],
    ['ñáb_c.2', 'BC2'],
  ])('normalises %j to %j', (text, normal) => {
    expect(normalizeRecoveryCode(text)).toBe(normal);
  });

  describe('verification', () => {
    const code = 'ABCD-EFGH-JKMN-PQ23';
    let recovery: RecoveryHash;
    beforeAll(async () => {
      recovery = await makeRecoveryHash(code);
    });

    it('accepts the code in lower case with spaces for dashes', async () => {
      expect(await verifyRecoveryCode({ recovery }, 'abcd efgh jkmn pq23')).toBe(true);
      expect(await verifyRecoveryCode({ recovery }, 'ABCDEFGHJKMNPQ23')).toBe(true);
    });

    it('refuses another code and any code when none is stored', async () => {
      expect(await verifyRecoveryCode({ recovery }, 'ABCD-EFGH-JKMN-PQ24')).toBe(false);
      expect(await verifyRecoveryCode({ recovery: null }, code)).toBe(false);
    });
  });
});
