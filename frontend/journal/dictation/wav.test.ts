import { describe, expect, it } from 'vitest';
import { encodeWav } from './wav';

const header = (bytes: Uint8Array) => {
  const view = new DataView(bytes.buffer);
  const text = (at: number) => String.fromCharCode(...bytes.slice(at, at + 4));
  return {
    riff: text(0),
    riffLength: view.getUint32(4, true),
    wave: text(8),
    fmt: text(12),
    fmtLength: view.getUint32(16, true),
    format: view.getUint16(20, true),
    channels: view.getUint16(22, true),
    rate: view.getUint32(24, true),
    byteRate: view.getUint32(28, true),
    blockAlign: view.getUint16(32, true),
    bits: view.getUint16(34, true),
    data: text(36),
    dataLength: view.getUint32(40, true),
  };
};

const samplesOf = (bytes: Uint8Array) => {
  const view = new DataView(bytes.buffer);
  return Array.from({ length: (bytes.length - 44) / 2 }, (_, i) => view.getInt16(44 + 2 * i, true));
};

describe('encodeWav', () => {
  it('writes a 44-byte file with lengths 36 and 0 for a recording stopped before its first block', () => {
    const bytes = encodeWav([], 16000);
    expect(bytes).toHaveLength(44);
    expect(header(bytes)).toEqual({
      riff: 'RIFF',
      riffLength: 36,
      wave: 'WAVE',
      fmt: 'fmt ',
      fmtLength: 16,
      format: 1,
      channels: 1,
      rate: 16000,
      byteRate: 32000,
      blockAlign: 2,
      bits: 16,
      data: 'data',
      dataLength: 0,
    });
  });

  it.each([
    [16000, 32000],
    [44100, 88200],
    [48000, 96000],
  ])('holds %i as the rate and %i as the bytes per second', (rate, byteRate) => {
    expect(header(encodeWav([new Float32Array(3)], rate))).toMatchObject({
      rate,
      byteRate,
      riffLength: 42,
      dataLength: 6,
    });
  });

  it('converts each sample in block order, clamping and truncating toward zero', () => {
    const cases: [number, number][] = [
      [1, 32767],
      [-1, -32768],
      [0.5, 16383],
      [-0.5, -16384],
      [0.99999, 32766],
      [-0.00001, 0],
      [1.7, 32767],
      [-3, -32768],
      [Number.NaN, 0],
      [0, 0],
    ];
    const inputs = cases.map(([sample]) => sample);
    const bytes = encodeWav([new Float32Array(inputs.slice(0, 4)), new Float32Array(inputs.slice(4))], 16000);
    expect(bytes).toHaveLength(44 + 2 * cases.length);
    expect(samplesOf(bytes)).toEqual(cases.map(([, expected]) => expected));
  });
});
