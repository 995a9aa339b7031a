import { describe, expect, it } from 'vitest';
import {
  importNewsHistory,
  missingColumnsMessage,
  normalizeNewsDate,
  notAListMessage,
  parseNewsCsv,
  parseNewsHistory,
} from './importCalendar';
import { freshDbPerTest } from '../../testing/freshDb';
import { listNews } from './store';

describe('normalizeNewsDate', () => {
  it.each([
    ['  2024-03-12 08:30:00-05 ', '2024-03-12T08:30:00-05:00'],
    ['2024-03-12 08:30:00+02', '2024-03-12T08:30:00+02:00'],
    ['2024-03-12 08:30:00-0500', '2024-03-12T08:30:00-0500'],
    ['2024-03-12 08:30 x y', '2024-03-12T08:30 x y'],
    // A date alone ends in a sign and two digits too, but has no offset.
    ['2024-03-12', '2024-03-12'],
  ])('%j becomes %j', (text, iso) => {
    expect(normalizeNewsDate(text)).toBe(iso);
  });
});

describe('parseNewsCsv', () => {
  it('accepts header names with spaces and capitals, a BOM and quoted fields', () => {
    const csv = '\uFEFF Date ,TITLE,Country, impact ,Forecast\n2024-03-12 08:30:00-04,"CPI, m/m",USD,High,""\n\n';
    expect(parseNewsCsv(csv)).toEqual([
      { date: '2024-03-12 08:30:00-04', title: 'CPI, m/m', country: 'USD', impact: 'High', forecast: '' },
    ]);
  });

  it.each([
    ['no impact column', 'date,title,country\n2024-03-12,CPI,USD'],
    ['semicolons', 'date;title;country;impact\n2024-03-12;CPI;USD;High'],
    ['an empty file', ''],
  ])('refuses a file with %s', (_, csv) => {
    expect(() => parseNewsCsv(csv)).toThrow(missingColumnsMessage);
  });

  it('takes the date from a key cell that begins with an ISO date-time', () => {
    const csv =
      'key,date,title,country,impact\n' +
      '2024-03-12T08:30:00-04:00|USD|CPI,2024-03-12,CPI,USD,High\n' +
      'USD|PPI|2024-03-13,2024-03-13,PPI,USD,High';
    expect(parseNewsCsv(csv).map((i) => i.date)).toEqual(['2024-03-12T08:30:00-04:00', '2024-03-13']);
  });

  it('leaves cells beyond a short row absent and never reads an actual', () => {
    const [item] = parseNewsCsv('date,title,country,impact,previous,actual\n2024-03-12,CPI,USD');
    expect(item).toEqual({ date: '2024-03-12', title: 'CPI', country: 'USD', impact: undefined, previous: undefined });
  });
});

describe('parseNewsHistory', () => {
  const json = JSON.stringify([
    { title: 'CPI m/m', country: 'USD', date: '2024-03-12 08:30:00-04', impact: 'High', actual: '0.4%' },
    { title: 'No date', country: 'USD', impact: 'High' },
    { title: 'Numeric date', country: 'USD', date: 20240312, impact: 'High' },
    { country: 'EUR', date: '2024-03-12', impact: 'Low' },
  ]);

  it.each(['cal.json', 'CAL.JSON', 'dir.csv/cal.Json'])('reads %s as JSON and drops unusable items', (path) => {
    const events = parseNewsHistory(path, json);
    expect(events).toHaveLength(1);
    expect(events[0]).toMatchObject({
      id: 'USD|CPI m/m|2024-03-12',
      time: Date.UTC(2024, 2, 12, 12, 30),
      actual: '0.4%',
    });
  });

  it('reads any other name as CSV', () => {
    expect(() => parseNewsHistory('cal.txt', json)).toThrow(missingColumnsMessage);
    expect(parseNewsHistory('cal.txt', 'date,title,country,impact\n2024-03-12,CPI,USD,Holiday')).toHaveLength(1);
  });

  it.each([
    ['unreadable JSON', '[{"title": '],
    ['a JSON object', '{"title": "CPI"}'],
    ['a JSON null', 'null'],
  ])('refuses %s', (_, text) => {
    expect(() => parseNewsHistory('cal.json', text)).toThrow();
  });
});

describe('importNewsHistory', () => {
  freshDbPerTest();

  const goodCsv =
    'date,title,country,impact,forecast,previous\n' +
    '2024-03-12 08:30:00-04,CPI m/m,USD,High,0.4%,0.3%\n' +
    '2024-03-29,Good Friday,USD,Holiday,,\n';
  const partlyBadJson = JSON.stringify([
    { title: 'NFP', country: 'USD', date: '2024-03-08T08:30:00-05:00', impact: 'High', actual: '275K' },
    { title: 'NFP', country: 'USD', date: 'soon', impact: 'High' },
    { title: '', country: 'USD', date: '2024-03-08T08:30:00-05:00', impact: 'High' },
    'not an event',
  ]);

  it.each([
    ['a good CSV file', 'history.csv', goodCsv, ['USD|CPI m/m|2024-03-12', 'USD|Good Friday|2024-03-29']],
    ['a partly bad JSON file', 'history.json', partlyBadJson, ['USD|NFP|2024-03-08']],
  ])('stores %s once however often it is imported', async (_, path, text, ids) => {
    expect(await importNewsHistory(path, text)).toBe(ids.length);
    expect(await importNewsHistory(path, text)).toBe(ids.length);
    expect((await listNews()).map((e) => e.id)).toEqual(ids);
  });

  it.each([
    ['a CSV without the impact column', 'history.csv', 'date,title,country\n2024-03-12,CPI,USD', missingColumnsMessage],
    ['a truncated JSON file', 'history.json', partlyBadJson.slice(0, 60), /JSON/],
    ['a JSON object', 'history.json', '{"events": []}', notAListMessage],
  ])('refuses %s with a clear message and stores nothing of it', async (_, path, text, message) => {
    await importNewsHistory('history.csv', goodCsv);
    await expect(importNewsHistory(path, text)).rejects.toThrow(message);
    expect(await listNews()).toHaveLength(2);
  });
});
