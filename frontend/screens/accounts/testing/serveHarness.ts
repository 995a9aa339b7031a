// Serves the accounts page's test harness through Vite on a loopback port. Never imported by the app.
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createServer } from 'vite';

const FRONTEND = join(import.meta.dirname, '..', '..', '..');
const HARNESS = 'screens/accounts/testing/harness.html';

export async function serveHarness(): Promise<{ url: string; close(): Promise<void> }> {
  const server = await createServer({
    root: FRONTEND,
    configFile: join(FRONTEND, 'vite.config.ts'),
    // The shared install stays untouched.
    cacheDir: mkdtempSync(join(tmpdir(), 'tavlo-vite-')),
    logLevel: 'error',
    // Crawl the harness up front, so no late dependency bundling reloads the page mid-test.
    optimizeDeps: { entries: [HARNESS] },
    server: { host: '127.0.0.1', port: 0, strictPort: false, hmr: false },
  });
  await server.listen();
  const address = server.httpServer!.address() as { port: number };
  return {
    url: `http://127.0.0.1:${address.port}/${HARNESS}`,
    close: () => server.close(),
  };
}
