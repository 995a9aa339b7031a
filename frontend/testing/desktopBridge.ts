// The desktop host's injected bridge in jsdom, every call answered by the test's `invoke`. The app reads the bridge
// once, as its modules load: inject it inside vi.hoisted, importing this module there.
import type { TavloIpc } from '../host/bridge';
import { stubMediaQueries } from './jsdomLayout';

export function injectDesktopBridge(invoke: TavloIpc['invoke']): void {
  stubMediaQueries(true);
  window.__TAVLO_IPC__ = {
    invoke,
    invokeJson(cmd, args) {
      return this.invoke(cmd, args);
    },
    onEvent: () => undefined,
  };
}
