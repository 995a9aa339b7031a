import { createServer, type IncomingHttpHeaders, type Server } from 'node:http';
import type { AddressInfo } from 'node:net';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { fetchNewsFeed, newsFeedUrl, type NewsFetcher } from './feed';
import { feedItem } from '../../testing/fixtures/feedItem';
import { freshDbPerTest } from '../../testing/freshDb';
import { listNews } from './store';

// The calendar as a loopback server answers it; each test sets the reply.
let reply: { status: number; body: string };
let seen: { url?: string; headers?: IncomingHttpHeaders };
let server: Server;
let origin: string;

beforeAll(async () => {
  server = createServer((request, response) => {
    seen = { url: request.url, headers: request.headers };
    response.writeHead(reply.status, { 'Content-Type': 'application/json' });
    response.end(reply.body);
  });
  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
  origin = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
});
afterAll(() => new Promise<void>((resolve) => server.close(() => resolve())));

// Stands in for the host's HTTP service: same arguments and reply shape, sent to the loopback server.
const loopbackFetcher: NewsFetcher = async (url, request = {}) => {
  const target = new URL(url);
  const response = await fetch(`${origin}${target.pathname}`, { method: request.method, headers: request.headers });
  return {
    status: response.status,
    statusText: response.statusText,
    url,
    headers: [...response.headers.entries()],
    body: await response.text(),
  };
};

freshDbPerTest();

const week = [
  feedItem(),
  {
    title: 'Bank Holiday',
    country: 'JPY',
    date: '2024-03-20T00:00:00+09:00',
    impact: 'Holiday',
    forecast: '',
    previous: '',
  },
  { title: '', country: 'EUR', date: '2024-03-12T10:00:00+01:00', impact: 'Low' },
];

describe('fetchNewsFeed', () => {
  it('asks for JSON at the calendar address, stores the week and counts it', async () => {
    reply = { status: 200, body: JSON.stringify(week) };
    expect(await fetchNewsFeed(loopbackFetcher)).toBe(2);
    expect(seen.url).toBe(new URL(newsFeedUrl).pathname);
    expect(seen.headers?.accept).toBe('application/json');
    expect((await listNews()).map((e) => [e.id, e.all_day])).toEqual([
      ['USD|CPI m/m|2024-03-12', 0],
      ['JPY|Bank Holiday|2024-03-20', 1],
    ]);
  });

  it.each([
    ['a server error', 503, JSON.stringify(week), 'Calendario económico: HTTP 503'],
    ['a missing feed', 404, 'not found', 'Calendario económico: HTTP 404'],
    ['unreadable JSON', 200, '<html>busy</html>', /JSON/],
    ['a body that is no list', 200, '{"events": []}', 'Calendario económico: la respuesta no es una lista de eventos'],
  ])('fails on %s and leaves the stored events as they were', async (_, status, body, message) => {
    reply = { status: 200, body: JSON.stringify(week) };
    await fetchNewsFeed(loopbackFetcher);
    const before = await listNews();

    reply = { status, body };
    await expect(fetchNewsFeed(loopbackFetcher)).rejects.toThrow(message);
    expect(await listNews()).toEqual(before);
  });
});
