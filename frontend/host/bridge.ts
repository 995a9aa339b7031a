// The only module that touches the host transport (window.__TAVLO_IPC__, injected by the host before any page
// script). Every other module goes through the typed wrappers beside this file.

/** What the host's injected script defines. `invoke` posts to ipc://: a bytes payload goes as the second argument
 *  with its JSON arguments as the third (the host sends them in the Tavlo-Args header), and a bytes reply arrives
 *  as a Uint8Array. `invokeJson` makes the same call through the host's script message handler, about twice as
 *  fast, but carries JSON only, both ways. */
export interface TavloIpc {
  invoke(cmd: string, payload?: unknown, args?: Record<string, unknown>): Promise<unknown>;
  invokeJson(cmd: string, args?: Record<string, unknown>): Promise<unknown>;
  onEvent(name: string, payload: unknown): void;
}

declare global {
  interface Window {
    __TAVLO_IPC__?: TavloIpc;
  }
}

const ipc: TavloIpc | undefined = typeof window !== 'undefined' ? window.__TAVLO_IPC__ : undefined;

/** True inside the desktop host; read once when the script loads. */
export const isDesktop: boolean = ipc !== undefined;

const notDesktop = () => Promise.reject(new Error('not running in the desktop host'));

// Commands whose reply is raw bytes: the message handler would lose them, so they go over ipc://.
const bytesReplies: ReadonlySet<string> = new Set(['plugin:fs|read_file', 'plugin:fs|read_files']);

/** Calls a host command; resolves with its JSON reply (or raw bytes) and rejects with the host's error text. */
export function invoke<T>(cmd: string, args: Record<string, unknown> = {}): Promise<T> {
  if (!ipc) return notDesktop();
  return (bytesReplies.has(cmd) ? ipc.invoke(cmd, args) : ipc.invokeJson(cmd, args)) as Promise<T>;
}

/** Calls a host command whose payload is raw bytes; `args` travel beside them. */
export function invokeWithBytes<T>(cmd: string, bytes: Uint8Array, args: Record<string, unknown>): Promise<T> {
  if (!ipc) return notDesktop();
  return ipc.invoke(cmd, bytes, args) as Promise<T>;
}

/** Pulls a host channel until it closes or `stop` is called. The host holds each pull open until it has messages,
 *  then replies with all of them, or with null once the channel is closed; `onClose` hears of that end unless
 *  `stop` came first. */
export function pullChannel<M>(channel: number, onMessage: (message: M) => void, onClose?: () => void): () => void {
  let stopped = false;
  const pull = async () => {
    while (!stopped) {
      const batch = await invoke<M[] | null>('plugin:__channel|fetch', { channel });
      if (batch === null) break;
      for (const message of batch) if (!stopped) onMessage(message);
    }
    if (!stopped) onClose?.();
  };
  pull().catch((error) => {
    console.warn('channel closed', channel, error);
    if (!stopped) onClose?.();
  });
  return () => {
    stopped = true;
  };
}

type EventHandler = (payload: unknown) => void;
const eventHandlers = new Map<string, Set<EventHandler>>();

// The host delivers events by evaluating window.__TAVLO_IPC__.onEvent(name, payload).
if (ipc) {
  ipc.onEvent = (name, payload) => {
    for (const handler of eventHandlers.get(name) ?? []) handler(payload);
  };
}

/** Listens to a host event; resolves with the function that stops listening. */
export async function listen<P>(event: string, handler: (payload: P) => void): Promise<() => Promise<void>> {
  const id = await invoke<number>('plugin:event|listen', { event });
  const handlers = eventHandlers.get(event) ?? new Set<EventHandler>();
  eventHandlers.set(event, handlers);
  const entry: EventHandler = (payload) => handler(payload as P);
  handlers.add(entry);
  return async () => {
    handlers.delete(entry);
    await invoke<null>('plugin:event|unlisten', { event, id });
  };
}
