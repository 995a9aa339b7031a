import { describe, expect, it } from 'vitest';
import { parseFillsName, parsePerfName, symbolRoot } from './fileNames';

describe('execution file names', () => {
  it.each([
    [
      'Live_ACC_01_2025-03-14.fills',
      { connection: 'Live', accountName: 'ACC_01', day: '2025-03-14', account: 'live/acc_01' },
    ],
    ['a_b_c_2025-03-14.fills', { connection: 'a', accountName: 'b_c', day: '2025-03-14', account: 'a/b_c' }],
    [
      'Live_ACC01_2025-03-14.FILLS',
      { connection: 'Live', accountName: 'ACC01', day: '2025-03-14', account: 'live/acc01' },
    ],
    [
      'Rithmic_ÄPEX_2024-02-29.fills',
      { connection: 'Rithmic', accountName: 'ÄPEX', day: '2024-02-29', account: 'rithmic/äpex' },
    ],
  ])('reads %s', (name, expected) => {
    expect(parseFillsName(name)).toEqual(expected);
  });

  it.each([
    'x_2025-03-14.fills',
    'Live_ACC_2025-3-14.fills',
    'Live_ACC_2025-03-14.fills.bak',
    'Live_ACC_2025-03-14.txt',
    '_ACC_2025-03-14.fills',
    'Rithmic_ÄPEX_2025-13-40.fills',
    'Live_ACC_2025-13-45.fills',
    'Live_ACC_2025-02-30.fills',
    'Live_ACC_2025-00-10.fills',
  ])('rejects %s', (name) => {
    expect(parseFillsName(name)).toBeNull();
  });
});

describe('history file names', () => {
  it.each([
    ['Live_ACC_01.perf3', 'live/acc_01'],
    ['Sim_Eval.Perf3', 'sim/eval'],
  ])('gives %s the key %s', (name, key) => {
    expect(parsePerfName(name)).toBe(key);
  });

  it.each(['Live.perf3', 'Live_.perf3', 'Live_ACC.perf', 'Live_ACC_2025-03-14.fills'])('rejects %s', (name) => {
    expect(parsePerfName(name)).toBeNull();
  });
});

describe('symbolRoot', () => {
  it.each([
    ['MNQ-202503-CME', 'MNQ'],
    ['mes', 'MES'],
    ['cl-202504-nymex', 'CL'],
    ['-202503-CME', ''],
  ])('gives %s the root %j', (symbol, root) => {
    expect(symbolRoot(symbol)).toBe(root);
  });
});
