import { defineConfig } from 'vitest/config';

// Browser tests: playwright-core drives Debian's Chromium against the built front end.
export default defineConfig({
  test: { include: ['**/*.browser.test.ts'], exclude: ['node_modules/**'], testTimeout: 60000, fileParallelism: false },
});
