// The recording as a canonical 16-bit PCM WAV file: one format chunk, one data chunk, mono, little-endian.

const HEADER_BYTES = 44;

/** The samples of every block in order, clamped to [-1, 1]; anything that is not a number becomes silence. */
export function encodeWav(blocks: readonly Float32Array[], sampleRate: number): Uint8Array {
  const samples = blocks.reduce((sum, block) => sum + block.length, 0);
  const bytes = new Uint8Array(HEADER_BYTES + 2 * samples);
  const view = new DataView(bytes.buffer);
  const text = (offset: number, value: string) => {
    for (let i = 0; i < value.length; i += 1) view.setUint8(offset + i, value.charCodeAt(i));
  };

  text(0, 'RIFF');
  view.setUint32(4, 36 + 2 * samples, true);
  text(8, 'WAVE');
  text(12, 'fmt ');
  view.setUint32(16, 16, true);
  view.setUint16(20, 1, true); // integer PCM
  view.setUint16(22, 1, true); // one channel
  view.setUint32(24, sampleRate, true);
  view.setUint32(28, sampleRate * 2, true);
  view.setUint16(32, 2, true);
  view.setUint16(34, 16, true);
  text(36, 'data');
  view.setUint32(40, 2 * samples, true);

  let offset = HEADER_BYTES;
  for (const block of blocks) {
    for (const sample of block) {
      view.setInt16(offset, toInt16(sample), true);
      offset += 2;
    }
  }
  return bytes;
}

function toInt16(sample: number): number {
  if (Number.isNaN(sample)) return 0;
  const clamped = Math.max(-1, Math.min(1, sample));
  return Math.trunc(clamped < 0 ? clamped * 32768 : clamped * 32767);
}
