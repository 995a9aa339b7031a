import { describe, expect, it } from 'vitest';
import type { Trade } from '../../data/deepcharts/types';
import { assetRoots } from './assetRoots';

describe('assetRoots', () => {
  it('lists each root once, ascending by character code', () => {
    const trades = ['MNQ', 'ES', 'mes', 'MNQ', 'CL', 'ES'].map((root) => ({ root }) as Trade);
    expect(assetRoots(trades)).toEqual(['CL', 'ES', 'MNQ', 'mes']);
  });
});
