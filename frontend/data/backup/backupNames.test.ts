import { describe, expect, it } from 'vitest';
import { preUpdateBackupName } from './backupNames';

describe('preUpdateBackupName', () => {
  it.each([
    ['1.2.0', 'tavlo-antes-de-1.2.0.db'],
    ['1.2.0-beta+5', 'tavlo-antes-de-1.2.0-beta5.db'],
    ['../../etc/x', 'tavlo-antes-de-....etcx.db'],
    ['1.0 (versión ñ)\\2', 'tavlo-antes-de-1.0versin2.db'],
    ['v_2.0', 'tavlo-antes-de-v_2.0.db'],
  ])('keeps only letters, digits, "_", "." and "-" of %j', (version, name) => {
    expect(preUpdateBackupName(version)).toBe(name);
  });
});
