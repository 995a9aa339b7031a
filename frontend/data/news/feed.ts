import { getHost } from '../../host/host';
import type { HostHttp } from '../../host/http';
import { normalizeNews } from './normalize';
import { upsertNews } from './store';

/** The public weekly calendar; the host's HTTP scope allows this host and no other. */
export const newsFeedUrl = 'https://nfs.faireconomy.media/ff_calendar_thisweek.json';

export type NewsFetcher = HostHttp['fetch'];

/**
 * Fetches this week's calendar, stores it and returns how many events it held. Fails, storing nothing, on a
 * status outside 2xx or a body that is not a JSON list; a host failure rejects with the host's text.
 */
export async function fetchNewsFeed(
  fetcher: NewsFetcher = (url, request) => getHost().http.fetch(url, request),
): Promise<number> {
  const response = await fetcher(newsFeedUrl, { headers: { Accept: 'application/json' } });
  if (response.status < 200 || response.status > 299) {
    throw new Error(`Calendario económico: HTTP ${response.status}`);
  }
  const body: unknown = JSON.parse(response.body);
  if (!Array.isArray(body)) throw new Error('Calendario económico: la respuesta no es una lista de eventos');
  const events = normalizeNews(body);
  await upsertNews(events);
  return events.length;
}
