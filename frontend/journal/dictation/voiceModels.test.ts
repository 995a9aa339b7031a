import { describe, expect, it } from 'vitest';
import { downloadPercent, downloadSize, megabytes, parseWords, voiceModels } from './voiceModels';

const [turbo, small] = voiceModels;
const ENGINE = 9_168_428;
const status = (engine: boolean, downloading: number | null) => ({ engine, models: [], downloading });

describe('download sizes', () => {
  it.each([
    [turbo, false, '583 MB'],
    [small, false, '199 MB'],
    [turbo, true, '574 MB'],
    [small, true, '190 MB'],
  ])('%o with the engine installed %s reads %s', (model, engine, label) => {
    expect(megabytes(downloadSize(model!, status(engine, null), ENGINE))).toBe(label);
  });

  it('rounds halves up', () => {
    expect([megabytes(1_499_999), megabytes(1_500_000), megabytes(0)]).toEqual(['1 MB', '2 MB', '0 MB']);
  });
});

describe('downloadPercent', () => {
  it.each([
    ['the engine part-way, against both sizes', status(false, 4_584_214), turbo!.size + ENGINE, 0.79],
    ['between the two downloads', status(true, null), turbo!.size, 0],
    ['the model complete', status(true, turbo!.size), turbo!.size, 100],
    ['a partial file over the expected size', status(true, turbo!.size + 5), turbo!.size, 100],
  ])('%s', (_, found, total, percent) => {
    expect(downloadPercent(found, total)).toBeCloseTo(percent, 2);
  });
});

describe('parseWords', () => {
  it.each([
    ['VWAP, sweep de Londres;\nB&R al VAH, VWAP', ['VWAP', 'sweep de Londres', 'B&R al VAH']],
    ['', []],
    [' , ;\r\n ', []],
    ['vwap, VWAP', ['vwap', 'VWAP']],
  ])('%j gives %j', (text, words) => {
    expect(parseWords(text)).toEqual(words);
  });
});
