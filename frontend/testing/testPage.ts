// A test-only page around one entry module: bundled with Vite into a temporary folder and served to Chromium from
// an invented origin, so a screen can be tried in the browser before (or without) the app shell that mounts it.
import react from '@vitejs/plugin-react';
import { existsSync, mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import type { Page } from 'playwright-core';
import { build } from 'vite';

const ORIGIN = 'http://tavlo.test';
const PUBLIC = resolve(import.meta.dirname, '../public');
const TYPES: Record<string, string> = {
  css: 'text/css',
  svg: 'image/svg+xml',
  woff2: 'font/woff2',
  woff: 'font/woff',
  png: 'image/png',
};

interface Manifest {
  [src: string]: { file: string; css?: string[] };
}

export interface TestPage {
  /** Serves the bundle to `page` and opens it. */
  open(page: Page): Promise<void>;
}

/** Bundles `entry` (a path below frontend/, e.g. "screens/trades/trades.browser.entry.tsx"). */
export async function bundleTestPage(entry: string): Promise<TestPage> {
  const bundle = mkdtempSync(join(tmpdir(), 'tavlo-test-page-'));
  await build({
    configFile: false,
    root: resolve(import.meta.dirname, '..'),
    logLevel: 'error',
    plugins: [react()],
    build: {
      outDir: bundle,
      copyPublicDir: false,
      manifest: true,
      chunkSizeWarningLimit: 10_000,
      rolldownOptions: { input: entry },
    },
  });
  const manifest = JSON.parse(readFileSync(join(bundle, '.vite/manifest.json'), 'utf8')) as Manifest;
  const built = manifest[entry];
  if (!built) throw new Error(`${entry} is missing from the test bundle`);
  const { file, css = [] } = built;
  const links = css.map((href) => `<link rel="stylesheet" href="/${href}">`).join('');
  const html = `<!doctype html><html lang="es"><head><meta charset="UTF-8">${links}</head><body><div id="root"></div><script type="module" src="/${file}"></script></body></html>`;

  return {
    async open(page) {
      await page.route(`${ORIGIN}/**`, (route) => {
        const path = new URL(route.request().url()).pathname;
        if (path === '/') return route.fulfill({ contentType: 'text/html', body: html });
        const type = TYPES[path.slice(path.lastIndexOf('.') + 1)] ?? 'text/javascript';
        // The public folder (the product mark) is served beside the bundle, as in the app.
        const file = existsSync(join(bundle, path)) ? join(bundle, path) : join(PUBLIC, path);
        return route.fulfill({ contentType: type, body: readFileSync(file) });
      });
      await page.goto(`${ORIGIN}/`);
    },
  };
}
