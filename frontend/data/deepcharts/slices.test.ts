import { describe, expect, it } from 'vitest';
import { fill, fillsText, historyRecord, perf3Bytes } from '../../testing/fixtures/deepcharts';
import { parseFills, parseFillsInSlices } from './fills';
import { parsePerf3, parsePerf3InSlices } from './perf3';

const T = Date.UTC(2025, 2, 14, 14, 30);

/** Another task queued before the parse starts: it runs before the parse ends only if the parse gives the page a turn. */
function taskQueuedNow(isParseDone: () => boolean): Promise<boolean> {
  return new Promise((resolve) => {
    const { port1, port2 } = new MessageChannel();
    port1.onmessage = () => {
      port1.close();
      resolve(!isParseDone());
    };
    port2.postMessage(null);
  });
}

/** Deterministic junk: every byte value, runs of separators and bytes that look like symbol lengths. */
function junk(length: number, seed: number): Uint8Array {
  const bytes = new Uint8Array(length);
  let x = seed;
  for (let i = 0; i < length; i++) {
    x = (x * 1103515245 + 12345) >>> 0;
    bytes[i] = x >>> 24;
  }
  return bytes;
}

describe('parsing in slices', () => {
  it('reads a large execution file mixed with junk exactly as in one go, giving the page turns meanwhile', async () => {
    const lines = Array.from({ length: 20_000 }, (_, i) =>
      i % 3 === 0
        ? new TextDecoder('latin1').decode(junk(40, i))
        : fill({ time: T + i, price: 21000 + (i % 50), qty: i % 2 ? 1 : -1 }),
    );
    const text = fillsText(lines, '\r\n');
    let done = false;
    const pageTurn = taskQueuedNow(() => done);
    const sliced = await parseFillsInSlices('Live_ACC01_2025-03-14.fills', text, 0);
    done = true;

    expect(await pageTurn).toBe(true);
    expect(sliced).toEqual(parseFills('Live_ACC01_2025-03-14.fills', text));
    expect(sliced.length).toBeGreaterThan(13_000);
  });

  it('scans a large history file of junk around real records exactly as in one go, giving the page turns meanwhile', async () => {
    const record = (i: number) =>
      historyRecord({ entryTime: T + i * 60_000, exitTime: T + i * 60_000 + 30_000, qty: 1 + (i % 4) });
    const bytes = perf3Bytes(junk(300_000, 1), record(1), junk(200_000, 2), record(2), junk(100_000, 3), record(3));
    let done = false;
    const pageTurn = taskQueuedNow(() => done);
    const sliced = await parsePerf3InSlices('Live_ACC01.perf3', bytes, 0);
    done = true;

    expect(await pageTurn).toBe(true);
    expect(sliced).toEqual(parsePerf3('Live_ACC01.perf3', bytes));
    expect(sliced.map((r) => r.qty)).toEqual(expect.arrayContaining([2, 3, 4]));
  });

  it('gives nothing for a file name that does not match, without reading it', async () => {
    expect(
      await parseFillsInSlices('notes_2025-02-30.fills', fillsText([fill({ time: T, price: 1, qty: 1 })])),
    ).toEqual([]);
    expect(await parsePerf3InSlices('Live.perf3', historyRecord())).toEqual([]);
  });
});
