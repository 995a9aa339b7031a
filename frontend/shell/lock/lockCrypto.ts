// Salted PBKDF2 keys of the lock code and the recovery code; neither code is ever stored itself.

export const LOCK_ITERATIONS = 310_000;
const SALT_BYTES = 16;
const KEY_BITS = 256;
const RECOVERY_ALPHABET = 'ABCDEFGHJKLMNPQRSTUVWXYZ23456789';

/** A salted key of a secret: base64 salt (16 bytes) and hash (32 bytes). */
export interface RecoveryHash {
  salt: string;
  hash: string;
  iterations: number;
}

export interface LockCode extends RecoveryHash {
  /** Digits 0 to 9 only, whichever kind the user chose. */
  numeric: boolean;
  length: number;
}

export function toBase64(bytes: Uint8Array): string {
  let binary = '';
  for (const byte of bytes) binary += String.fromCharCode(byte);
  return btoa(binary);
}

export function fromBase64(base64: string): Uint8Array<ArrayBuffer> {
  return Uint8Array.from(atob(base64), (char) => char.charCodeAt(0));
}

const randomBytes = (count: number) => crypto.getRandomValues(new Uint8Array(count));

export async function deriveHash(secret: string, salt: Uint8Array<ArrayBuffer>, iterations: number): Promise<string> {
  const key = await crypto.subtle.importKey('raw', new TextEncoder().encode(secret), 'PBKDF2', false, ['deriveBits']);
  const bits = await crypto.subtle.deriveBits({ name: 'PBKDF2', hash: 'SHA-256', salt, iterations }, key, KEY_BITS);
  return toBase64(new Uint8Array(bits));
}

async function makeHash(secret: string): Promise<RecoveryHash> {
  const salt = randomBytes(SALT_BYTES);
  return { salt: toBase64(salt), hash: await deriveHash(secret, salt, LOCK_ITERATIONS), iterations: LOCK_ITERATIONS };
}

export async function makeLockCode(code: string): Promise<LockCode> {
  return { ...(await makeHash(code)), numeric: /^[0-9]+$/.test(code), length: code.length };
}

/** Compares without stopping at the first difference, so the time taken tells nothing about the stored key. */
export function constantTimeEqual(a: string, b: string): boolean {
  let difference = a.length ^ b.length;
  for (let i = 0; i < Math.min(a.length, b.length); i++) difference |= a.charCodeAt(i) ^ b.charCodeAt(i);
  return difference === 0;
}

async function matches(stored: RecoveryHash, typed: string): Promise<boolean> {
  const derived = await deriveHash(typed, fromBase64(stored.salt), stored.iterations);
  return constantTimeEqual(derived, stored.hash);
}

/** True when `typed` is the code, and also when there is no code. */
export async function verifyLockCode(config: { code: RecoveryHash | null }, typed: string): Promise<boolean> {
  return config.code === null ? true : matches(config.code, typed);
}

/** 16 random characters in four groups: "XXXX-XXXX-XXXX-XXXX". */
export function newRecoveryCode(): string {
  const chars = Array.from(randomBytes(16), (byte) => RECOVERY_ALPHABET[byte % 32]).join('');
  return chars.match(/.{4}/g)!.join('-');
}

/** Case, dashes and spaces do not matter when the code is typed. */
export const normalizeRecoveryCode = (text: string) => text.toUpperCase().replace(/[^A-Z0-9]/g, '');

export const makeRecoveryHash = (code: string) => makeHash(normalizeRecoveryCode(code));

export async function verifyRecoveryCode(config: { recovery: RecoveryHash | null }, typed: string): Promise<boolean> {
  return config.recovery === null ? false : matches(config.recovery, normalizeRecoveryCode(typed));
}
