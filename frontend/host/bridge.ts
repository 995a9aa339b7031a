// The only module that touches the host transport. Filled in with the platform services.
declare global {
  interface Window {
    __TAVLO_IPC__?: { invoke(cmd: string, args?: unknown): Promise<unknown> };
  }
}

export const isDesktop: boolean = typeof window !== 'undefined' && window.__TAVLO_IPC__ !== undefined;

export function invoke<T>(cmd: string, args?: Record<string, unknown>): Promise<T> {
  if (!isDesktop) return Promise.reject(new Error('not running in the desktop host'));
  return window.__TAVLO_IPC__!.invoke(cmd, args) as Promise<T>;
}
