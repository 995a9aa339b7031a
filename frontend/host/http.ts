import { invoke } from './bridge';

export interface HttpRequest {
  method?: string;
  headers?: Record<string, string>;
}

export interface HttpResponse {
  status: number;
  statusText: string;
  /** The final address after redirects. */
  url: string;
  headers: [string, string][];
  body: string;
}

/** A request through the host, limited to the addresses its URL scope allows (checked on every redirect). */
export const httpFetch = (url: string, request: HttpRequest = {}) =>
  invoke<HttpResponse>('plugin:http|fetch', {
    url,
    ...(request.method === undefined ? {} : { method: request.method }),
    ...(request.headers === undefined ? {} : { headers: Object.entries(request.headers) }),
  });
