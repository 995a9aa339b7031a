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

export interface HostHttp {
  /** A request through the host, limited to the addresses its URL scope allows (checked on every redirect). */
  fetch(url: string, request?: HttpRequest): Promise<HttpResponse>;
}

export const desktopHttp: HostHttp = {
  fetch: (url, request = {}) =>
    invoke('plugin:http|fetch', {
      url,
      ...(request.method === undefined ? {} : { method: request.method }),
      ...(request.headers === undefined ? {} : { headers: Object.entries(request.headers) }),
    }),
};
