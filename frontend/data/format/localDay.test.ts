import { describe, expect, it } from 'vitest';
import { localDay } from './localDay';

describe('localDay (Europe/Madrid)', () => {
  it('takes today from the local clock, not from UTC', () => {
    expect(localDay(new Date('2024-03-05T23:30:00Z'))).toBe('2024-03-06');
    expect(localDay(new Date('2024-07-01T21:59:59Z'))).toBe('2024-07-01');
  });
});
